#pragma once
// The program's real terminal: curses on the terminal's normal screen, keys read and decoded
// here, and the user's terminal given back as it was found however the program ends.
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/terminal_port.h"
#include "terminal/curses_output.h"
#include "terminal/key_reader.h"
#include "terminal/page_painter.h"
#include "terminal/signal_watch.h"
#include "terminal/undo_stack.h"

struct screen;

namespace trevo {

// Curses cannot work with the terminal named by TERM.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CursesTerminal final : public TerminalPort {
 public:
  // What happens to the lines on the terminal when the program starts.
  enum class Start {
    kKeepHistory,  // scrolled up into the terminal's history, so the user can scroll back
    kPaintOver,    // painted over: a child program over its parent's page
  };
  // Takes over standard input and output; only one may exist at a time.
  explicit CursesTerminal(Start start = Start::kKeepHistory);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  PcKey WaitKey(const TextPage& page) override;
  void ShowFrame(const TextPage& page) override;
  bool ShowsAnimations() const override;
  void Suspend() override;
  void Resume() override;

  // The normal end: `last_page` is shown, then the terminal is given back with the cursor
  // where the page has it.
  void Close(const TextPage& last_page);
  // The end of a program started over another's page (Start::kPaintOver): what it showed
  // stays, for the other program paints every cell again, and a cleared screen would go into
  // many terminals' history.
  void CloseOverParent();

 private:
  void StartCurses();
  void EnterRawModes();
  void Present(const TextPage& page);
  void Forward();
  void HandleSignals(const TextPage& page);
  void StopForShell();
  [[noreturn]] void EndOnSignal(int signal_number);
  void LeaveCurses();
  std::string FarewellBytes() const;
  void WidenScrollRegion();
  void RefreshSize();
  void RememberEmergencyReset();
  void RingBells(const TextPage& page);
  void ScrollIntoHistory();

  static void RestoreForReport();
  static void EndOnTermination(int signal_number);
  static void RestoreOnTerminate();

  SignalWatch signals_;
  std::optional<termios> user_modes_;
  std::unique_ptr<CursesOutput> output_;
  screen* screen_ = nullptr;
  std::unique_ptr<PagePainter> painter_;
  std::unique_ptr<KeyReader> keys_;
  TerminalSize size_;
  const TextPage* live_page_ = nullptr;
  bool output_failed_ = false;
  bool suspended_ = false;
  unsigned bells_rung_ = 0;
  // Where the cursor is left at the end: the page's cursor after the normal end, otherwise
  // below the page.
  std::optional<std::pair<int, int>> final_cursor_;
  bool final_cursor_visible_ = true;
  std::chrono::steady_clock::time_point next_frame_;
  // Last, so that it unwinds first, while everything its steps use still exists (also when
  // the constructor fails half-way).
  UndoStack undo_;
};

}  // namespace trevo
