#include "shell/closing_effect.h"

#include <algorithm>

#include "shell/scroll_motion.h"

namespace trevo {

TextPage PageMovedUp(const TextPage& page, int rows) {
  const int shift = std::clamp(rows, 0, kRows) * kColumns;
  PageCells cells{};  // blank cells, as the memory after the text page shows
  std::copy(page.Cells().begin() + shift, page.Cells().end(), cells.begin());
  TextPage moved = page;
  moved.SetCells(cells);
  return moved;
}

void ScrollScreenAway(Console& console) {
  // Without a terminal there is no picture to move, and nobody would wait for the frames.
  if (console.Terminal().ShowsAnimations()) {
    for (const std::uint16_t position : ScrollPositions())
      console.Terminal().ShowFrame(PageMovedUp(console.Page(), position / kScanLinesPerRow));
  }
  // The display comes back as after a fresh start of the text mode: blank, cursor shown.
  console.ClearScreen();
  console.ShowCursor();
}

}  // namespace trevo
