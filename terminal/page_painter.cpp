#include "terminal/page_painter.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "terminal/terminal_strings.h"
#include "terminal/too_small_notice.h"

namespace trevo {

namespace {

void DefinePairs(Palette palette) {
  if (palette == Palette::kMonochrome) return;
  std::array<std::optional<CursesLook>, 256> looks;
  for (int attribute = 0; attribute < 128; ++attribute) {
    const CursesLook look = LookFor(static_cast<std::uint8_t>(attribute), palette);
    looks[static_cast<std::size_t>(look.pair)] = look;
  }
  // Once each and in ascending order: curses' own table of pairs loses memory otherwise.
  for (std::size_t pair = 1; pair < looks.size(); ++pair)
    if (looks[pair]) init_pair(looks[pair]->pair, looks[pair]->foreground, looks[pair]->background);
}

attr_t AttributesOf(const CursesLook& look) {
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  return attributes;
}

void PutGlyph(int row, int column, wchar_t glyph, attr_t attributes, short pair) {
  const wchar_t text[2] = {glyph, L'\0'};
  cchar_t shown;
  setcchar(&shown, text, attributes, pair, nullptr);
  // The last cell of the last row makes curses report that the cursor cannot move on; the
  // cell is written all the same.
  mvwadd_wch(stdscr, row, column, &shown);
}

// Whether the rows the terminal shows, those below `hidden_rows`, are one blank throughout, as
// curses clears them from the top: a hidden row may still hold text (at 24 rows, the status
// row in the closing effect's last frame).
bool BlankThroughout(const TextPage& page, int hidden_rows) {
  const PageCells& cells = page.Cells();
  const auto shown = cells.begin() + static_cast<std::ptrdiff_t>(hidden_rows) * kColumns;
  const Cell first = *shown;
  return (first.ch == ' ' || first.ch == 0) &&
         std::all_of(shown, cells.end(), [&](const Cell& cell) { return cell == first; });
}

}  // namespace

PagePainter::PagePainter(Palette palette, GlyphSet glyphs, FILE* stream)
    : palette_(palette), glyphs_(glyphs), stream_(stream) {
  DefinePairs(palette);
  // Curses starts with a clear of the whole screen, which many terminals (tmux, VTE) would
  // push into their history; the first paint writes every cell instead.
  clearok(curscr, FALSE);
  clearok(newscr, FALSE);
  clearok(stdscr, FALSE);
  redrawwin(stdscr);
}

// Curses' own way, a clear of the whole screen (which a resize of curses asks for too), would
// make many terminals (tmux, VTE) keep what was shown in their history: every cell is written
// again instead, from where curses believes the cursor to be.
void PagePainter::Forget() {
  shown_.reset();
  notice_shown_ = false;
  WriteBehindCurses("");
  clearok(curscr, FALSE);
  redrawwin(stdscr);
}

void PagePainter::Paint(const TextPage& page, TerminalSize size) {
  if (size.HoldsPage()) {
    if (shown_ && *shown_ != page.Cells() && BlankThroughout(page, size.HiddenRows()))
      EraseRowsOneByOne(std::min(size.rows, kRows - size.HiddenRows()));
    // Curses would show a page that moved up by scrolling the terminal, and a scroll that
    // takes the top row off pushes it into the terminal's history; the moved rows are drawn
    // where they now stand instead. The closing effect moves the page, and so does a line
    // written below the last row.
    if (shown_ && MovedUp(page, size.HiddenRows())) redrawwin(stdscr);
    if (notice_shown_) {
      werase(stdscr);
      notice_shown_ = false;
      shown_.reset();
    }
    PaintCells(page, size.HiddenRows());
    PlaceCursor(page, size);
  } else {
    PaintNotice(size);
  }
  wrefresh(stdscr);
}

bool PagePainter::MovedUp(const TextPage& page, int hidden_rows) const {
  const auto row = [](const PageCells& cells, int index) {
    return cells.begin() + static_cast<std::ptrdiff_t>(index) * kColumns;
  };
  for (int shift = 1; hidden_rows + shift < kRows; ++shift) {
    bool moved = true;
    for (int r = hidden_rows; moved && r + shift < kRows; ++r)
      moved = std::equal(row(page.Cells(), r), row(page.Cells(), r + 1), row(*shown_, r + shift));
    if (moved) return true;
  }
  return false;
}

// tmux keeps a screen cleared from its top left corner in its history (its option
// scroll-on-clear), and curses clears so when the whole page goes blank, at the end; rows
// erased one by one beforehand leave it nothing to keep.
void PagePainter::EraseRowsOneByOne(int rows) {
  doupdate();  // passes on what curses holds back, so that the bytes below come after it
  std::string bytes;
  const std::string erase = Capability("el");
  for (int row = 0; row < rows; ++row) bytes += CursorAddress(row, 0) + erase;
  WriteBehindCurses(bytes);
}

// Curses learns nothing of `bytes`: the cursor goes back to where it believes it to be, and
// the colours are left alone.
void PagePainter::WriteBehindCurses(std::string bytes) {
  int cursor_row = 0;
  int cursor_column = 0;
  getyx(stdscr, cursor_row, cursor_column);
  bytes += CursorAddress(cursor_row, cursor_column);
  std::fputs(bytes.c_str(), stream_);
  std::fflush(stream_);
}

void PagePainter::PaintCells(const TextPage& page, int hidden_rows) {
  const PageCells& cells = page.Cells();
  for (int row = hidden_rows; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const auto index = static_cast<std::size_t>(row * kColumns + column);
      if (shown_ && (*shown_)[index] == cells[index]) continue;
      const CursesLook look = LookFor(cells[index].attr, palette_);
      PutGlyph(row - hidden_rows, column, GlyphOf(cells[index].ch, glyphs_), AttributesOf(look),
               look.pair);
    }
  }
  shown_ = cells;
}

// A cursor on a hidden row waits on the first shown one (only the closing page puts it there:
// home, on a blank screen).
void PagePainter::PlaceCursor(const TextPage& page, TerminalSize size) {
  wmove(stdscr, size.TerminalRowOf(page.CursorRow()), page.CursorColumn() - 1);
  curs_set(page.CursorVisible() ? 1 : 0);
}

void PagePainter::PaintNotice(TerminalSize size) {
  if (notice_shown_) return;
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  for (const NoticeLine& line : TooSmallNotice(size.columns, size.rows)) {
    int column = line.column;
    for (const char c : line.text)
      PutGlyph(line.row, column++, GlyphOf(static_cast<std::uint8_t>(c), glyphs_), A_NORMAL, 0);
  }
  curs_set(0);
  notice_shown_ = true;
  shown_.reset();
}

}  // namespace trevo
