#pragma once
// What a terminal too small for the page shows instead of a cut-off page.
#include <string>
#include <vector>

namespace trevo {

struct NoticeLine {
  int row = 0;  // counted from 0, as curses counts
  int column = 0;
  std::string text;  // code page 852, as the page's own text
};

// The notice laid out in a terminal of `columns` x `rows`: each sentence on a line of its own
// where that fits, otherwise the whole notice wrapped to the width; centred; nothing at all
// when there is no room.
std::vector<NoticeLine> TooSmallNotice(int columns, int rows);

}  // namespace trevo
