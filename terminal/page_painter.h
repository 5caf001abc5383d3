#pragma once
// Puts the text page into curses' screen: only the cells that changed since the last paint,
// the page at the top left of a larger terminal, without its title bar on a terminal one row
// short, a notice on a smaller one.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "console/text_page.h"
#include "terminal/colour_map.h"
#include "terminal/glyph_set.h"

namespace trevo {

struct TerminalSize {
  int columns = kColumns;
  int rows = kRows;
  bool HoldsPage() const { return columns >= kColumns && rows >= kRowsWithoutTitle; }
  // Page rows above the terminal's first row: the title bar when the terminal is one row short.
  int HiddenRows() const { return rows < kRows ? kRows - rows : 0; }
  // The terminal row (from 0) of page row `page_row` (from 1); a hidden row gives the first
  // shown one.
  int TerminalRowOf(int page_row) const { return std::max(page_row - 1 - HiddenRows(), 0); }
};

class PagePainter {
 public:
  // Defines the colour pairs of `palette`; curses must be running and write to `stream`.
  PagePainter(Palette palette, GlyphSet glyphs, FILE* stream);

  // Draws into curses' screen and refreshes it; the caller passes the output on.
  void Paint(const TextPage& page, TerminalSize size);
  // The terminal may show anything now and its cursor be anywhere (after a resize, a child
  // program or a shell): the next paint draws every cell.
  void Forget();

 private:
  // Whether the page shows what was shown, moved up by some rows (the rows below aside).
  bool MovedUp(const TextPage& page, int hidden_rows) const;
  void EraseRowsOneByOne(int rows);
  void WriteBehindCurses(std::string bytes);
  void PaintCells(const TextPage& page, int hidden_rows);
  void PaintNotice(TerminalSize size);
  void PlaceCursor(const TextPage& page, TerminalSize size);

  Palette palette_;
  GlyphSet glyphs_;
  FILE* stream_;
  std::optional<PageCells> shown_;
  bool notice_shown_ = false;
};

}  // namespace trevo
