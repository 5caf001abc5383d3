#pragma once
// What a terminal smaller than the page shows instead of a cut-off page.
#include <string>
#include <vector>

namespace trevo {

struct NoticeLine {
  int row = 0;     // counted from 0, as curses counts
  int column = 0;
  std::wstring text;
};

// The notice laid out in a terminal of `columns` x `rows`: centred, each line cut to fit,
// nothing at all when there is no room.
std::vector<NoticeLine> TooSmallNotice(int columns, int rows);

}  // namespace trevo
