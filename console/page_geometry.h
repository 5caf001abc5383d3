#pragma once
// Where everything sits on the 80 x 25 text page: the one place that knows its size and the
// rows the frame gives the screens. The program and the help viewer both lay out by these.
namespace trevo {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

inline constexpr int kTitleRow = 1;
inline constexpr int kFirstWorkRow = 5;
inline constexpr int kLastWorkRow = 24;
inline constexpr int kStatusRow = kRows;

// A terminal one row short of the page still shows everything but the title bar (the name and
// the date), the one row a user can miss; the key hints of the status row stay in view.
inline constexpr int kRowsWithoutTitle = kRows - 1;

}  // namespace trevo
