/*
 * Runs a program on a pseudo-terminal and plays the terminal for it, so that a test can press keys
 * and read the screen as text. The constructor sets up a libvterm emulator and then forks the
 * program. From there on Pump alone moves the program's output into the emulator, and the waiting
 * methods all go through it. Row, Look and Cursor therefore show the screen as of the last pump,
 * not as of now. Keys travel the other way: libvterm encodes them and ToTerminal writes them to
 * the pseudo-terminal. Running collects the exit status once and keeps it in exit_.
 */
#include "tests/e2e/pty_session.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace trevo::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Each branch puts the high bits in the lead byte and six bits in each byte after it. For ę,
// U+0119, 0x119 >> 6 is 4 and the low six bits are 0x19, which gives C4 99.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// ANSI colour numbers back to the PC's: red and blue, brown and cyan trade places.
int PcColourOfAnsi(int ansi) {
  // ANSI 1, red, becomes 4; its bright form 9 has the same low three bits and gets 8 added, so it
  // becomes 12.
  static constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
  return kPcOfAnsi[static_cast<std::size_t>(ansi & 7)] + (ansi >= 8 && ansi < 16 ? 8 : 0);
}

// A terminal's default colours are taken for the usual light grey on black.
int PcColourOf(const VTermColor& colour, bool foreground) {
  // The defaults are tested first because libvterm marks them with a flag that can sit on top of
  // an indexed or RGB value.
  if (foreground && VTERM_COLOR_IS_DEFAULT_FG(&colour)) return 7;
  if (!foreground && VTERM_COLOR_IS_DEFAULT_BG(&colour)) return 0;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return PcColourOfAnsi(colour.indexed.idx);
  return -1;  // a colour the program never sends
}

// A short write carries on with the remaining bytes and an interrupted one is tried again. Any
// other failure ends the loop without telling the caller.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

// `user` points at the session's master_, so the descriptor is looked up at each call.
void ToTerminal(const char* bytes, std::size_t length, void* user) {
  WriteAll(*static_cast<int*>(user), std::string_view(bytes, length));
}

VTermKey VTermKeyOf(Key key) {
  switch (key) {
    case Key::kUp: return VTERM_KEY_UP;
    case Key::kDown: return VTERM_KEY_DOWN;
    case Key::kLeft: return VTERM_KEY_LEFT;
    case Key::kRight: return VTERM_KEY_RIGHT;
    case Key::kEnter: return VTERM_KEY_ENTER;
    case Key::kEsc: return VTERM_KEY_ESCAPE;
    case Key::kBackspace: return VTERM_KEY_BACKSPACE;
    // The macro adds to an enumerator and so yields an int, which C++ does not turn back into the
    // enum without a cast.
    case Key::kF1: return static_cast<VTermKey>(VTERM_KEY_FUNCTION(1));
    case Key::kHome: return VTERM_KEY_HOME;
    case Key::kEnd: return VTERM_KEY_END;
  }
  return VTERM_KEY_NONE;
}

int SetTermProp(VTermProp prop, VTermValue* value, void* user);
int PushLine(int columns, const VTermScreenCell* cells, void* user);

// Filled by position in libvterm's order: the fourth entry is told of terminal properties, the
// seventh of lines scrolled off the top. libvterm skips a null entry.
const VTermScreenCallbacks kScreenCallbacks = {
    nullptr, nullptr, nullptr, SetTermProp, nullptr, nullptr, PushLine, nullptr,
};

}  // namespace

std::filesystem::path ProgramPath() {
  return TREVO_E2E_PROGRAM;
}
std::filesystem::path StageDir() {
  return TREVO_E2E_STAGE_DIR;
}
std::filesystem::path BuildDir() {
  return TREVO_E2E_BUILD_DIR;
}
std::filesystem::path CMakeCommand() {
  return TREVO_E2E_CMAKE;
}

namespace {
int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
  return PtySession::OnSetTermProp(static_cast<int>(prop), value, user);
}
int PushLine(int columns, const VTermScreenCell* cells, void* user) {
  return PtySession::OnPushLine(columns, cells, user);
}
}  // namespace

int PtySession::OnSetTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<PtySession*>(user);
  const auto* v = static_cast<const VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = v->boolean != 0;
  if (prop == VTERM_PROP_ALTSCREEN) self->alternate_screen_ = v->boolean != 0;
  return 1;
}

// Keeps a line that scrolls off the top, without its trailing blanks. An empty cell has 0 as its
// first character and becomes a space, so that the text after it stays in its column.
int PtySession::OnPushLine(int columns, const void* cells, void* user) {
  const auto* cell = static_cast<const VTermScreenCell*>(cells);
  std::string line;
  for (int column = 0; column < columns; ++column)
    AppendUtf8(line, cell[column].chars[0] == 0 ? U' ' : cell[column].chars[0]);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  static_cast<PtySession*>(user)->history_.push_back(line);
  return 1;
}

PtySession::PtySession(const SessionOptions& options)
    : columns_(options.columns), rows_(options.rows) {
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  // Without this libvterm has no second buffer, and a program's switch to the alternate screen
  // would not take effect.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
  // The reset comes after the callbacks are set, so that the initial properties, such as a visible
  // cursor, are reported to this session.
  vterm_screen_reset(screen_, 1);
  // Goes straight into the emulator, as if left there by an earlier program; it is not counted in
  // bytes_read_.
  vterm_input_write(vterm_, options.shown_before.data(), options.shown_before.size());
  Start(options);
  // Set only now, so that a reply libvterm makes to shown_before does not reach the program as
  // input.
  vterm_output_set_callback(vterm_, ToTerminal, &master_);
}

void PtySession::Start(const SessionOptions& options) {
  // The program may start only once its first modes are on record.
  int go[2];
  if (::pipe(go) != 0) throw std::runtime_error("pipe");
  winsize size{};
  // The kernel can be told another size than the emulator has; without reported_size the two
  // agree.
  const auto [columns, rows] =
      options.reported_size.value_or(std::pair{options.columns, options.rows});
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // The pointers borrow the strings in `options`, which must live until the fork; the child then
  // has its own copy. The program's path serves as argv[0].
  std::vector<char*> argv{const_cast<char*>(options.program.c_str())};
  for (const std::string& argument : options.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  child_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty");
  if (child_ == 0) {
    ::close(go[1]);
    char byte;
    // Blocks until the parent sends its byte. If the parent goes away first, the read meets end of
    // file, which is why the child closes its own writing end above. In the child, 126 means that
    // the setup failed and 127 that the program could not be executed.
    if (::read(go[0], &byte, 1) != 1) ::_exit(126);
    if (::chdir(options.working_directory.c_str()) != 0) ::_exit(126);
    // A test that makes the program crash must not leave a core file behind.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    // Lowering the limit does not close descriptors already open, hence the loop. The redirections
    // below open their files under the new limit: with a limit of 3 and descriptors 0 to 2 in use,
    // such an open fails and the child exits with 126.
    if (options.open_files) {
      const auto limit = static_cast<rlim_t>(*options.open_files);
      const rlimit files{limit, limit};
      // Above the limit only standard input, output and error may stay.
      for (int fd = 3; fd < 1024; ++fd) ::close(fd);
      if (::setrlimit(RLIMIT_NOFILE, &files) != 0) ::_exit(126);
    }
    // The user ID goes last, since without root's rights the groups could no longer be changed.
    // The files below are then opened with this user's rights.
    if (options.user) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(options.user->second) != 0 ||
          ::setuid(options.user->first) != 0)
        ::_exit(126);
    }
    // There is no O_CREAT here, so the target must already exist, unlike the one for standard
    // error.
    if (options.standard_output) {
      const int output = ::open(options.standard_output->c_str(), O_WRONLY);
      if (output < 0 || ::dup2(output, STDOUT_FILENO) < 0) ::_exit(126);
    }
    if (options.standard_error) {
      const int error = ::open(options.standard_error->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (error < 0 || ::dup2(error, STDERR_FILENO) < 0) ::_exit(126);
    }
    ::setenv("TERM", options.term.c_str(), 1);
    // Whatever locale the test runner has, the program's glyphs are read back as UTF-8.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LINES");
    ::unsetenv("COLUMNS");
    // Applied last and in order, so a test can override the values above and a later entry wins
    // over an earlier one: LANG set to "" and then to "C" ends as "C". An empty value leaves the
    // variable set but empty.
    for (const auto& [name, value] : options.environment) ::setenv(name.c_str(), value.c_str(), 1);
    ::execv(options.program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(go[0]);
  ::tcgetattr(master_, &modes_at_start_);
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  // Releases the child, now that modes_at_start_ is filled and the master no longer blocks.
  WriteAll(go[1], "g");
  ::close(go[1]);
}

PtySession::~PtySession() {
  // Once exit_ is set the child has been reaped and its number may belong to another process, so
  // it must not be signalled. Otherwise the child is killed and waited for, which leaves no
  // zombie.
  if (!exit_ && child_ > 0) {
    ::kill(child_, SIGKILL);
    int status = 0;
    ::waitpid(child_, &status, 0);
  }
  if (master_ >= 0) ::close(master_);
  vterm_free(vterm_);
}

// Waits up to `wait` for the first bytes, then reads until the non-blocking master has no more.
// False means that nothing was read, be it because the program is quiet or because it has closed
// its terminal.
bool PtySession::Pump(std::chrono::milliseconds wait) {
  pollfd readable{master_, POLLIN, 0};
  if (::poll(&readable, 1, static_cast<int>(wait.count())) <= 0) return false;
  std::array<char, 8192> bytes;
  bool any = false;
  ssize_t count = 0;
  while ((count = ::read(master_, bytes.data(), bytes.size())) > 0) {
    vterm_input_write(vterm_, bytes.data(), static_cast<std::size_t>(count));
    bytes_read_ += static_cast<std::size_t>(count);
    last_output_ = Clock::now();
    any = true;
  }
  return any;
}

// The condition is tested before the clock, so it gets one try even with a zero timeout and a last
// one after the final pump.
bool PtySession::WaitUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (Clock::now() >= deadline) return false;
    // A quiet round is the time to collect the exit status. The end of the program does not end
    // the wait; only the condition or the deadline does.
    if (!Pump(std::chrono::milliseconds{20})) Running();
  }
}

// Lasts the whole span even if the screen stops changing, and keeps reading so that the program
// does not stall on a full terminal buffer.
void PtySession::Settle(std::chrono::milliseconds span) {
  const auto deadline = Clock::now() + span;
  while (Clock::now() < deadline) Pump(std::chrono::milliseconds{10});
}

bool PtySession::WaitForText(int row, std::string_view text, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return Row(row).find(text) != std::string::npos; }, timeout);
}

void PtySession::Send(std::string_view bytes) {
  WriteAll(master_, bytes);
}

// Goes through libvterm because a key's bytes depend on the modes the program has set: an arrow is
// ESC O A in application cursor mode and ESC [ A otherwise.
void PtySession::Press(Key key) {
  vterm_keyboard_key(vterm_, VTermKeyOf(key), VTERM_MOD_NONE);
}

void PtySession::Type(std::string_view text) {
  Send(text);
}

std::string PtySession::Row(int row) const {
  return Row(row, 1, columns_);
}

// Columns and rows count from 1 and `last` is included: 33 to 46 is 14 cells, just enough for
// "Wybierz opcję:", which takes 15 bytes in UTF-8.
std::string PtySession::Row(int row, int first, int last) const {
  std::string text;
  for (int column = first; column <= last; ++column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    AppendUtf8(text, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
  }
  return text;
}

std::string PtySession::ScreenText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) text += Row(row) + "\n";
  return text;
}

CellLook PtySession::Look(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  CellLook look;
  look.foreground = PcColourOf(cell.fg, true);
  look.background = PcColourOf(cell.bg, false);
  // Bold stands for the bright half of the PC palette: bold 4 reads as 12. A colour already
  // bright, or the -1 of an unknown one, is left alone.
  if (cell.attrs.bold != 0 && look.foreground >= 0 && look.foreground < 8) look.foreground += 8;
  look.blink = cell.attrs.blink != 0;
  look.reverse = cell.attrs.reverse != 0;
  return look;
}

CursorState PtySession::Cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  return {position.col + 1, position.row + 1, cursor_visible_};
}

// Both sides must change: the emulator's grid, which Row and ScreenText walk by columns_ and
// rows_, and the kernel's window size, which the program asks for.
void PtySession::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(vterm_, rows, columns);
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // The kernel tells the program's process group with SIGWINCH.
  ::ioctl(master_, TIOCSWINSZ, &size);
}

void PtySession::Signal(int signal_number) {
  ::kill(child_, signal_number);
}

// A child can be reaped only once, so the status is kept and later calls answer from it.
bool PtySession::Running() {
  if (exit_) return false;
  int status = 0;
  if (::waitpid(child_, &status, WNOHANG) != child_) return true;
  ExitStatus ended;
  if (WIFEXITED(status)) ended.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ended.signal = WTERMSIG(status);
  exit_ = ended;
  return false;
}

// Returns an empty optional if the program is still running at the timeout.
std::optional<ExitStatus> PtySession::WaitForExit(std::chrono::milliseconds timeout) {
  WaitUntil([this] { return !Running(); }, timeout);
  // What the program wrote last is still in the pseudo-terminal.
  while (Pump(std::chrono::milliseconds{50})) {
  }
  return exit_;
}

// On Linux, asking the master gives the modes of the program's side of the pseudo-terminal.
termios PtySession::ModesNow() const {
  termios modes{};
  ::tcgetattr(master_, &modes);
  return modes;
}

// Returns an empty string when the flags and control characters agree; line speeds are not
// compared. std::hex stays in force, so the index is hexadecimal too: entry 10 is shown as cc[a].
std::string ModesDifference(const termios& a, const termios& b) {
  std::ostringstream out;
  out << std::hex;
  if (a.c_iflag != b.c_iflag) out << "iflag " << a.c_iflag << " vs " << b.c_iflag << "; ";
  if (a.c_oflag != b.c_oflag) out << "oflag " << a.c_oflag << " vs " << b.c_oflag << "; ";
  if (a.c_cflag != b.c_cflag) out << "cflag " << a.c_cflag << " vs " << b.c_cflag << "; ";
  if (a.c_lflag != b.c_lflag) out << "lflag " << a.c_lflag << " vs " << b.c_lflag << "; ";
  for (std::size_t i = 0; i < NCCS; ++i)
    if (a.c_cc[i] != b.c_cc[i])
      out << "cc[" << i << "] " << int{a.c_cc[i]} << " vs " << int{b.c_cc[i]} << "; ";
  return out.str();
}

}  // namespace trevo::e2e
