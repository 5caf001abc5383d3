#include "terminal/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <system_error>

#include "console/runtime_error.h"
#include "console/termination.h"
#include "console/unique_fd.h"
#include "terminal/startup_failure.h"
#include "terminal/terminal_strings.h"
#include "terminal/tty_modes.h"

namespace trevo {

namespace {

CursesTerminal* g_active = nullptr;
std::terminate_handler g_previous_terminate = nullptr;

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 70};

bool DescriptorLeft() {
  const UniqueFd probe(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0));
  return probe.Valid() || (errno != EMFILE && errno != ENFILE);
}

// Curses keeps a size in a short, and a terminal may report up to 65 535 in each direction.
constexpr int kLargestCursesSize = 32767;

// A direction curses cannot hold is given the page's own size: the page stands at the top left
// of the terminal, as on any larger one.
int HeldSize(int reported, int page) {
  return reported > kLargestCursesSize ? page : reported;
}

// The size the terminal reports; 0 in a direction it does not know (a serial console, some
// containers: `stty rows 0 cols 0`).
TerminalSize ReportedSize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {0, 0};
  return {HeldSize(size.ws_col, kColumns), HeldSize(size.ws_row, kRows)};
}

// A direction the terminal does not know keeps the size it had: at the start curses' own
// (LINES and COLUMNS, else terminfo, else 80 x 24), so that the page is shown and its keys work.
TerminalSize KnownSize(TerminalSize reported, TerminalSize known) {
  if (reported.columns > 0) known.columns = reported.columns;
  if (reported.rows > 0) known.rows = reported.rows;
  return known;
}

// A LINES or COLUMNS that curses reads as a number and refuses to start with.
bool SizeBeyondCurses(const char* value) {
  if (value == nullptr || *value == '\0') return false;
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(value, &end, 10);
  return number > kLargestCursesSize || (errno == ERANGE && number > 0);
}

}  // namespace

CursesTerminal::CursesTerminal(Start start) {
  if (g_active != nullptr) throw std::logic_error("one terminal at a time");
  user_modes_ = CurrentModes(STDIN_FILENO);
  StartCurses();
  keys_ = std::make_unique<KeyReader>(STDIN_FILENO, EscapeDelayFrom(std::getenv("ESCDELAY")));
  g_active = this;
  SetRuntimeErrorRestorer(&CursesTerminal::RestoreForReport);
  SetTerminationEnd(&CursesTerminal::EndOnTermination);
  g_previous_terminate = std::set_terminate(&CursesTerminal::RestoreOnTerminate);
  undo_.Push([] {
    std::set_terminate(g_previous_terminate);
    SetTerminationEnd(nullptr);
    SetRuntimeErrorRestorer(nullptr);
    g_active = nullptr;
  });
  // Last: whatever fails before leaves the terminal as it was found.
  EnterRawModes();
  if (start == Start::kKeepHistory) ScrollIntoHistory();
}

CursesTerminal::~CursesTerminal() {
  undo_.UndoAll();
}

void CursesTerminal::EnterRawModes() {
  if (!user_modes_) return;
  undo_.Push([this] { ApplyModes(STDIN_FILENO, *user_modes_); });
  if (!ApplyModes(STDIN_FILENO, RawModesFrom(*user_modes_)))
    throw std::system_error(errno, std::generic_category(), "terminal modes");
}

void CursesTerminal::StartCurses() {
  output_ = std::make_unique<CursesOutput>(STDOUT_FILENO);
  screen_ = newterm(nullptr, output_->Stream(), stdin);
  // Curses writes into a socket of ours, not the terminal, so it cannot ask the terminal for
  // its size and starts with the user's LINES and COLUMNS, else terminfo's; the size the
  // terminal reports is then given to it.
  if (screen_ != nullptr) {
    size_ = KnownSize(ReportedSize(), {COLS, LINES});
    if (size_.columns != COLS || size_.rows != LINES) resizeterm(size_.rows, size_.columns);
  }
  const char* name = std::getenv("TERM");
  if (screen_ == nullptr) {
    // Curses also fails when it finds no descriptor to read the terminfo entry with.
    if (!DescriptorLeft()) throw std::system_error(EMFILE, std::generic_category(), "curses");
    // And when LINES or COLUMNS asks for a size it cannot hold.
    for (const char* variable : {"LINES", "COLUMNS"})
      if (const char* value = std::getenv(variable); SizeBeyondCurses(value))
        throw TerminalUnusable("zmienna " + std::string(variable) + " (" +
                               QuotedTerminalType(value) +
                               ") podaje rozmiar terminala, którego ekrany nie obsłużą (najwyżej " +
                               std::to_string(kLargestCursesSize) + "); usuń ją albo popraw");
    if (name == nullptr || *name == '\0')
      throw TerminalUnusable(
          "zmienna TERM nie jest ustawiona, a ekrany potrzebują typu terminala (na przykład "
          "TERM=xterm-256color)");
    throw TerminalUnusable("nieznany typ terminala " + QuotedTerminalType(name) +
                           " (nie ma go w bazie terminfo)");
  }
  undo_.Push([this] {
    LeaveCurses();
    delscreen(screen_);
    screen_ = nullptr;
  });
  // The page is drawn by position; a terminal that cannot place its cursor cannot show it.
  if (Capability("cup").empty())
    throw TerminalUnusable("terminal typu " + QuotedTerminalType(name != nullptr ? name : "") +
                           " nie umie ustawiać kursora, a ekrany go potrzebują");
  output_->Hide({Capability("smcup"), Capability("rmcup")});
  // Curses writes its start strings, a scrolling region of the size it started with among them,
  // at its first update: an update of nothing sends them before the region is widened.
  clearok(curscr, FALSE);
  clearok(newscr, FALSE);
  clearok(stdscr, FALSE);
  doupdate();
  WidenScrollRegion();
  // Curses would stop painting to look at waiting keys, which it never reads here.
  typeahead(-1);
  nonl();
  Palette palette = Palette::kMonochrome;
  if (has_colors() && start_color() == OK) palette = PaletteFor(COLORS, COLOR_PAIRS);
  painter_ = std::make_unique<PagePainter>(palette, GlyphSetOfLocale(), output_->Stream());
  RememberEmergencyReset();
}

// What the program leaves behind: default colours, the cursor shown where the farewell wants
// it, the whole screen scrollable again.
std::string CursesTerminal::FarewellBytes() const {
  std::string bytes = Capability("sgr0") + Capability(final_cursor_visible_ ? "cnorm" : "civis");
  if (size_.rows > 0) bytes += ScrollRegion(0, size_.rows - 1);
  if (final_cursor_) return bytes + CursorAddress(final_cursor_->first, final_cursor_->second);
  // Below the page, so that a report line stands under the last screen.
  if (size_.rows > kRows) return bytes + CursorAddress(kRows, 0);
  return bytes + CursorAddress(std::max(size_.rows, 1) - 1, 0) + "\n";
}

void CursesTerminal::LeaveCurses() {
  if (output_failed_) return;
  output_->Forward();
  output_->WriteDirect(FarewellBytes());
}

// Newlines at the cursor push the lines above it into the terminal's history, as a shell's
// output would; the rows below it hold nothing yet. So what the user had on the terminal can
// be scrolled back to after the program has painted over the screen.
void CursesTerminal::ScrollIntoHistory() {
  if (::isatty(STDOUT_FILENO) != 1) return;
  if (size_.rows < 2) return;
  if (const int error =
          output_->WriteDirect(std::string(static_cast<std::size_t>(size_.rows - 1), '\n'));
      error != 0) {
    output_failed_ = true;
    RuntimeErrorFromErrno(FileStep::kWrite, error, places::kTerminalWrite);
  }
}

void CursesTerminal::RememberEmergencyReset() {
  const std::string bytes = FarewellBytes();
  SignalWatch::SetEmergencyReset(STDOUT_FILENO, bytes, STDIN_FILENO,
                                 user_modes_ ? &*user_modes_ : nullptr);
}

// Curses sets the terminal's scrolling region when it starts, to the rows it then takes the
// terminal for (terminfo's 24 for a vt100), and a resize of curses leaves the region as it was:
// the cursor would stop above the rows below it. The region is set anew to the whole terminal,
// which homes the cursor on many terminals: it goes back to where curses believes it to be.
void CursesTerminal::WidenScrollRegion() {
  std::string region = ScrollRegion(0, size_.rows - 1);
  if (region.empty()) return;
  int row = 0;
  int column = 0;
  getyx(curscr, row, column);
  region += CursorAddress(row, column);
  std::fputs(region.c_str(), output_->Stream());
  std::fflush(output_->Stream());
}

void CursesTerminal::RefreshSize() {
  size_ = KnownSize(ReportedSize(), size_);
  resizeterm(size_.rows, size_.columns);
  WidenScrollRegion();
  painter_->Forget();
  RememberEmergencyReset();
}

void CursesTerminal::Forward() {
  const int error = output_->Forward();
  if (error == 0) return;
  output_failed_ = true;
  if (SignalWatch::HungUp()) EndOnSignal(SIGHUP);
  RuntimeErrorFromErrno(FileStep::kWrite, error, places::kTerminalWrite);
}

void CursesTerminal::Present(const TextPage& page) {
  painter_->Paint(page, size_);
  Forward();
}

void CursesTerminal::RingBells(const TextPage& page) {
  for (; bells_rung_ < page.BellsWritten(); ++bells_rung_) beep();
}

void CursesTerminal::HandleSignals(const TextPage& page) {
  const ArrivedSignals arrived = signals_.Take();
  if (arrived.termination != 0) EndOnSignal(arrived.termination);
  if (arrived.stop) StopForShell();
  // Continued, after our own stop or one we could not see (SIGSTOP): the shell has had the
  // terminal, set its modes and written over the page.
  const bool continued = arrived.stop || arrived.continued;
  if (continued && user_modes_) ApplyModes(STDIN_FILENO, RawModesFrom(*user_modes_));
  if (arrived.resized || continued) {
    RefreshSize();
    Present(page);
  }
}

// The terminal goes back as at the end, the cursor below the page where the shell writes on.
void CursesTerminal::StopForShell() {
  LeaveCurses();
  if (user_modes_) ApplyModes(STDIN_FILENO, *user_modes_);
  SignalWatch::StopHere();
}

void CursesTerminal::EndOnTermination(int signal_number) {
  if (g_active != nullptr) g_active->EndOnSignal(signal_number);
}

void CursesTerminal::EndOnSignal(int signal_number) {
  // The viewer first, so that it leaves the terminal before it is given back.
  EndRunningChild();
  undo_.UndoAll();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
  ::_exit(128 + signal_number);
}

PcKey CursesTerminal::WaitKey(const TextPage& page) {
  live_page_ = &page;
  RingBells(page);
  Present(page);
  for (;;) {
    const KeyReader::Result read = keys_->Read(signals_.WakeFd());
    switch (read.outcome) {
      case KeyReader::Outcome::kKey:
        // While the notice stands in for the page, nothing is typed blind into it.
        if (size_.HoldsPage()) return read.key;
        break;
      case KeyReader::Outcome::kWoken: HandleSignals(page); break;
      case KeyReader::Outcome::kInputClosed: EndOnSignal(SIGHUP);
    }
  }
}

void CursesTerminal::ShowFrame(const TextPage& page) {
  Present(page);
  auto now = std::chrono::steady_clock::now();
  if (next_frame_ + kFramePeriod < now) next_frame_ = now;
  next_frame_ += kFramePeriod;
  while (now < next_frame_) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(next_frame_ - now);
    const timespec timeout{0, static_cast<long>(left.count())};
    pollfd wake{signals_.WakeFd(), POLLIN, 0};
    if (::ppoll(&wake, 1, &timeout, nullptr) > 0) HandleSignals(page);
    now = std::chrono::steady_clock::now();
  }
}

bool CursesTerminal::ShowsAnimations() const {
  return ::isatty(STDOUT_FILENO) == 1;
}

// Curses is not left through endwin: coming back from it, curses clears the whole screen,
// and many terminals (tmux, VTE) push a cleared screen into their history, one copy of the
// page and the help text for every help visit. The child gets the terminal in its normal
// modes all the same: the cursor shown, default colours, the user's tty modes.
void CursesTerminal::Suspend() {
  if (suspended_) return;
  curs_set(1);
  vid_attr(A_NORMAL, 0, nullptr);
  doupdate();
  Forward();
  if (user_modes_) ApplyModes(STDIN_FILENO, *user_modes_);
  suspended_ = true;
}

// What the child left is unknown to curses: where the cursor stands (the painter sees to it),
// whether it shows and the colours. Each is set for certain here, and every cell is written
// at the next paint.
void CursesTerminal::Resume() {
  if (!suspended_) return;
  if (user_modes_) ApplyModes(STDIN_FILENO, RawModesFrom(*user_modes_));
  suspended_ = false;
  // Default colours, as curses believes them to be since the suspension.
  if (const int error = output_->WriteDirect(Capability("sgr0")); error != 0) {
    output_failed_ = true;
    RuntimeErrorFromErrno(FileStep::kWrite, error, places::kTerminalWrite);
  }
  RefreshSize();
  curs_set(0);
}

void CursesTerminal::Close(const TextPage& last_page) {
  live_page_ = nullptr;
  Present(last_page);
  final_cursor_ = {size_.TerminalRowOf(last_page.CursorRow()), last_page.CursorColumn() - 1};
  final_cursor_visible_ = last_page.CursorVisible();
  undo_.UndoAll();
}

void CursesTerminal::CloseOverParent() {
  live_page_ = nullptr;
  final_cursor_ = {0, 0};
  undo_.UndoAll();
}

void CursesTerminal::RestoreForReport() {
  CursesTerminal* self = g_active;
  if (self == nullptr) return;
  // The report belongs under what the program had written when it failed.
  if (self->live_page_ != nullptr && !self->suspended_ && !self->output_failed_) {
    self->painter_->Paint(*self->live_page_, self->size_);
    if (self->output_->Forward() != 0) self->output_failed_ = true;
  }
  self->undo_.UndoAll();
}

void CursesTerminal::RestoreOnTerminate() {
  if (g_active != nullptr) g_active->undo_.UndoAll();
  if (g_previous_terminate != nullptr) g_previous_terminate();
  std::abort();
}

}  // namespace trevo
