#pragma once
// Puts the text page into curses' screen: only the cells that changed since the last paint,
// the page at the top left of a larger terminal, a notice on a smaller one.
#include <optional>

#include "console/text_page.h"
#include "terminal/colour_map.h"

namespace trevo {

struct TerminalSize {
  int columns = kColumns;
  int rows = kRows;
  bool HoldsPage() const { return columns >= kColumns && rows >= kRows; }
};

class PagePainter {
 public:
  // Defines the colour pairs of `palette`; curses must be running.
  explicit PagePainter(Palette palette);

  // Draws into curses' screen and refreshes it; the caller passes the output on.
  void Paint(const TextPage& page, TerminalSize size);
  // The terminal may show anything now (after a resize or a child program): the next paint
  // draws every cell.
  void Forget();

 private:
  void PaintCells(const TextPage& page);
  void PaintNotice(TerminalSize size);
  void PlaceCursor(const TextPage& page);

  Palette palette_;
  std::optional<PageCells> shown_;
  bool notice_shown_ = false;
};

}  // namespace trevo
