#pragma once
// The 80 x 25 colour text page: every rule of writing, wrapping, scrolling and colours lives
// here, in memory, so that every screen can run and be inspected without a terminal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "console/page_geometry.h"

namespace trevo {

// The PC text palette by number. Not the ANSI order: 1 is blue and 4 is red.
enum Colour : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGray = 7,
  kDarkGray = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

// Attribute byte: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
constexpr std::uint8_t MakeAttribute(int foreground, int background, bool blink = false) {
  return static_cast<std::uint8_t>((foreground & 15) | ((background & 7) << 4) |
                                   (blink ? 0x80 : 0));
}
constexpr int ForegroundOf(std::uint8_t attr) {
  return attr & 15;
}
constexpr int BackgroundOf(std::uint8_t attr) {
  return (attr >> 4) & 7;
}
constexpr bool BlinkOf(std::uint8_t attr) {
  return (attr & 0x80) != 0;
}

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};
// Readable failure messages in tests: the glyph and the attribute in hex.
void PrintTo(const Cell& cell, std::ostream* out);

// The 4000 bytes of the page: what SaveTextPage copies and RestoreTextPage puts back.
using PageCells = std::array<Cell, kColumns * kRows>;

class TextPage {
 public:
  void SetForeground(int colour);
  void SetBackground(int colour);
  void SetAttribute(std::uint8_t attr) { attr_ = attr; }
  std::uint8_t Attribute() const { return attr_; }

  void MoveCursor(int column, int row);
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  void HideCursor() { cursor_visible_ = false; }
  void ShowCursor() { cursor_visible_ = true; }
  bool CursorVisible() const { return cursor_visible_; }

  void ClearScreen();
  void ClearToLineEnd();
  void WriteText(std::string_view s);
  void WriteChar(std::uint8_t c);
  void WriteNumber(long long n);
  void NewLine();

  const PageCells& Cells() const { return cells_; }
  void SetCells(const PageCells& cells) { cells_ = cells; }
  const Cell& At(int column, int row) const { return cells_[Index(column, row)]; }

  // Bells written so far; a terminal rings those it has not rung yet when it next paints.
  unsigned BellsWritten() const { return bells_; }

  // Test and diagnostic views: a row as UTF-8, a whole page as 25 lines.
  std::string RowText(int row) const;
  std::string RowText(int row, int first_column, int last_column) const;
  std::string Dump() const;

  friend bool operator==(const TextPage& a, const TextPage& b) {
    return a.cells_ == b.cells_ && a.column_ == b.column_ && a.row_ == b.row_ &&
           a.attr_ == b.attr_ && a.cursor_visible_ == b.cursor_visible_;
  }

 private:
  static constexpr std::size_t Index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
  void PutGlyph(std::uint8_t c);
  void LineFeed();

  PageCells cells_{};
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attr_ = 0x07;
  bool cursor_visible_ = true;
  unsigned bells_ = 0;
};

// The 25 rows as text, then the cursor and the current attribute.
void PrintTo(const TextPage& page, std::ostream* out);

}  // namespace trevo
