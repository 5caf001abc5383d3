/*
 * Builds a full page in a local cell array, hands it to the TextPage in one SetCells call and then
 * hides the cursor. Both kinds of page start from the same frame of title bar, blank text area and
 * key bar. The help page adds the lines from the pager's top on, the failure page a message and a
 * prompt. Later writes cover earlier ones, so the order of the PutText calls matters.
 */
#include "helpviewer/help_page.h"

#include <string>

#include "console/cp852.h"

namespace trevo::viewer {

namespace {

constexpr auto kTitlePrefix = " Pomoc: "_cp852;
constexpr auto kTextKeys =
    " PgDn/Spacja - dalej │ PgUp - wstecz │ ↑/↓ Home/End │ ESC/Q/ENTER - wyjście"_cp852;
constexpr auto kFailureKeys = " Dowolny klawisz - wyjście"_cp852;
constexpr auto kAnyKey = "Naciśnij dowolny klawisz."_cp852;

// Cells are set directly, so every byte shows as its glyph and nothing wraps or scrolls.
void PutText(PageCells& cells, int column, int row, std::string_view text, std::uint8_t attr) {
  for (char c : text) {
    // Drops what does not fit, or a long file name would run on into the next row.
    if (column > kColumns) return;
    // Columns and rows count from 1, cells from 0: column 1 of row 2 is cell 80.
    cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)] =
        Cell{static_cast<std::uint8_t>(c), attr};
    ++column;
  }
}

void FillRow(PageCells& cells, int row, std::uint8_t attr) {
  PutText(cells, 1, row, std::string(kColumns, ' '), attr);
}

// Top() counts from 0 and the reader from 1: top 1 with 23 lines shown gives "2-24".
std::string LineRange(const Pager& pager, std::size_t shown) {
  if (pager.LineCount() == 0) return "pusty plik ";
  return "wiersze " + std::to_string(pager.Top() + 1) + "-" + std::to_string(pager.Top() + shown) +
         " z " + std::to_string(pager.LineCount()) + " ";
}

PageCells FramedCells(std::string_view file_name, std::string_view keys) {
  PageCells cells;
  cells.fill(Cell{' ', kTextAttribute});
  FillRow(cells, kTitleRow, kBarAttribute);
  PutText(cells, 1, kTitleRow, kTitlePrefix, kBarAttribute);
  // One byte of code page 852 is one cell, so the 8 bytes of the prefix put the name in column 9.
  PutText(cells, static_cast<int>(kTitlePrefix.view().size()) + 1, kTitleRow, file_name,
          kBarAttribute);
  FillRow(cells, kStatusRow, kBarAttribute);
  PutText(cells, 1, kStatusRow, keys, kBarAttribute);
  return cells;
}

}  // namespace

void DrawHelpPage(TextPage& page, std::string_view file_name, const ScreenLines& lines,
                  const Pager& pager) {
  PageCells cells = FramedCells(file_name, kTextKeys);
  std::size_t shown = 0;
  for (int row = kFirstTextRow; row < kFirstTextRow + kTextRows; ++row) {
    const std::size_t index = pager.Top() + shown;
    if (index >= lines.size()) break;
    PutText(cells, 1, row, lines[index], kTextAttribute);
    ++shown;
  }
  const std::string range = LineRange(pager, shown);
  // Right-aligned: a range of 18 characters fills columns 63 to 80. Written after the frame, it
  // covers the tail of a long file name.
  PutText(cells, kColumns + 1 - static_cast<int>(range.size()), kTitleRow, range, kBarAttribute);
  page.SetCells(cells);
  page.HideCursor();
}

void DrawFailurePage(TextPage& page, std::string_view file_name, std::string_view message) {
  PageCells cells = FramedCells(file_name, kFailureKeys);
  PutText(cells, 3, 3, message, kTextAttribute);
  PutText(cells, 3, 5, kAnyKey, kTextAttribute);
  page.SetCells(cells);
  page.HideCursor();
}

}  // namespace trevo::viewer
