#pragma once
// The text console of every screen: the in-memory page plus the keyboard. Screens write here
// and read keys here, and reading a key is what paints the page, through the terminal port.
// Two parts of the shell use the port past the console, through Terminal(): the help launch
// hands the terminal to the viewer and takes it back, and the closing effect shows its
// frames. The help viewer, a program of its own, drives the port without a console.
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/terminal_port.h"
#include "console/text_page.h"

namespace trevo {

class Console {
 public:
  explicit Console(TerminalPort& terminal) : terminal_(terminal) {}

  void SetForeground(int colour) { page_.SetForeground(colour); }
  void SetBackground(int colour) { page_.SetBackground(colour); }
  void MoveCursor(int column, int row) { page_.MoveCursor(column, row); }
  int CursorRow() const { return page_.CursorRow(); }
  int CursorColumn() const { return page_.CursorColumn(); }
  void ClearScreen() { page_.ClearScreen(); }
  void ClearToLineEnd() { page_.ClearToLineEnd(); }
  void WriteText(std::string_view s) { page_.WriteText(s); }
  void WriteChar(std::uint8_t c) { page_.WriteChar(c); }
  void WriteNumber(long long n) { page_.WriteNumber(n); }
  void NewLine() { page_.NewLine(); }
  void HideCursor() { page_.HideCursor(); }
  void ShowCursor() { page_.ShowCursor(); }

  // One code per call: an extended key gives 0 now and its scan code on the next call, at once.
  std::uint8_t ReadKeyCode();
  // True while the scan code of an extended key waits to be read.
  bool ScanCodePending() const { return pending_scan_.has_value(); }

  PageCells SaveTextPage() const { return page_.Cells(); }
  void RestoreTextPage(const PageCells& saved) { page_.SetCells(saved); }

  TextPage& Page() { return page_; }
  const TextPage& Page() const { return page_; }
  TerminalPort& Terminal() { return terminal_; }

 private:
  TerminalPort& terminal_;
  TextPage page_;
  std::optional<std::uint8_t> pending_scan_;
};

}  // namespace trevo
