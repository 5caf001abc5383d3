/*
 * Keeps a text page in memory as a grid of cells, each holding a CP852 code and an attribute byte.
 * Text, numbers and line breaks all pass through WriteChar, which acts on four control codes and
 * hands the rest to PutGlyph. Cells written or blanked take the current attribute, so colours are
 * set before writing.
 */
#include "console/text_page.h"

#include <algorithm>
#include <array>
#include <ios>
#include <ostream>

#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "console/number_text.h"

namespace trevo {

void TextPage::SetForeground(int colour) {
  // Numbers above 15 ask for blinking: 20 gives colour 4 with blink, and a later 4 turns the blink
  // off again.
  const bool blink = colour > 15;
  attr_ = MakeAttribute(colour & 15, BackgroundOf(attr_), blink);
}

void TextPage::SetBackground(int colour) {
  attr_ = MakeAttribute(ForegroundOf(attr_), colour & 7, BlinkOf(attr_));
}

void TextPage::MoveCursor(int column, int row) {
  // A position off the page changes neither coordinate, which keeps Index within the cells for the
  // writes that follow.
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  column_ = column;
  row_ = row;
}

void TextPage::ClearScreen() {
  cells_.fill(Cell{' ', attr_});
  column_ = 1;
  row_ = 1;
}

void TextPage::ClearToLineEnd() {
  for (int c = column_; c <= kColumns; ++c) cells_[Index(c, row_)] = Cell{' ', attr_};
}

void TextPage::WriteText(std::string_view s) {
  for (char c : s) WriteChar(static_cast<std::uint8_t>(c));
}

void TextPage::WriteNumber(long long n) {
  WriteText(NumberText(n).View());
}

void TextPage::NewLine() {
  WriteChar(13);
  WriteChar(10);
}

void TextPage::WriteChar(std::uint8_t c) {
  switch (c) {
    case 7: ++bells_; return;
    case 8:
      if (column_ > 1) --column_;
      return;
    case 10: LineFeed(); return;
    case 13: column_ = 1; return;
    default: PutGlyph(c);
  }
}

void TextPage::PutGlyph(std::uint8_t c) {
  cells_[Index(column_, row_)] = Cell{c, attr_};
  // The glyph is stored before the column moves, so a write in column 80 wraps at once and the
  // cursor never rests past the edge.
  if (++column_ > kColumns) {
    column_ = 1;
    LineFeed();
  }
}

void TextPage::LineFeed() {
  if (row_ < kRows) {
    ++row_;
    return;
  }
  // On the last row the text moves up instead of the cursor. The forward copy may overlap because
  // its target starts before its source.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr_});
}

namespace {
std::string CellGlyph(const Cell& cell) {
  std::string out;
  AppendUtf8(out, kCp852ToUnicode[cell.ch]);
  return out;
}
}  // namespace

void PrintTo(const Cell& cell, std::ostream* out) {
  *out << "'" << CellGlyph(cell) << "' attr " << std::hex << std::uppercase
       << static_cast<int>(cell.attr) << "h" << std::dec;
}

void PrintTo(const TextPage& page, std::ostream* out) {
  *out << "\n"
       << page.Dump() << "cursor " << page.CursorColumn() << "," << page.CursorRow()
       << (page.CursorVisible() ? " shown" : " hidden") << ", attr " << std::hex << std::uppercase
       << static_cast<int>(page.Attribute()) << "h" << std::dec;
}

std::string TextPage::RowText(int row) const {
  return RowText(row, 1, kColumns);
}

std::string TextPage::RowText(int row, int first_column, int last_column) const {
  std::string out;
  for (int c = first_column; c <= last_column; ++c) AppendUtf8(out, kCp852ToUnicode[At(c, row).ch]);
  return out;
}

std::string TextPage::Dump() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    out += RowText(r);
    out += '\n';
  }
  return out;
}

}  // namespace trevo
