#include "shell/frame.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/cp852.h"
#include "console/number_text.h"

namespace trevo {
namespace {

constexpr auto kTitle = " Trevolankusmirado v2.0"_cp852;

// Indexed by the day of week as the calendar reports it, Sunday first.
constexpr auto kSunday = "Niedziela"_cp852;
constexpr auto kMonday = "Poniedziałek"_cp852;
constexpr auto kTuesday = "Wtorek"_cp852;
constexpr auto kWednesday = "Środa"_cp852;
constexpr auto kThursday = "Czwartek"_cp852;
constexpr auto kFriday = "Piątek"_cp852;
constexpr auto kSaturday = "Sobota"_cp852;
constexpr std::array<std::string_view, 7> kWeekdayNames = {kSunday,   kMonday, kTuesday, kWednesday,
                                                           kThursday, kFriday, kSaturday};

// A clock never reports a negative part of a date; were it to, the line shows 0, never a sign.
void AppendNumber(Text& text, int value) {
  const NumberText number(std::max(value, 0));
  for (const char c : number.View()) text.Append(c);
}

}  // namespace

Text DateLine(const CalendarDate& date) {
  // A clock that reports a weekday out of range shows no name rather than reading past the table.
  const bool known_weekday = date.weekday >= 0 && date.weekday < 7;
  Text line(known_weekday ? kWeekdayNames[static_cast<std::size_t>(date.weekday)]
                          : std::string_view{});
  line.Append(' ');
  AppendNumber(line, date.day);
  line.Append('.');
  AppendNumber(line, date.month);
  line.Append('.');
  AppendNumber(line, date.year);
  return line;
}

void ShowTitleBar(Console& console, const Calendar& calendar) {
  console.SetForeground(kBlack);
  console.SetBackground(kWhite);  // reduced to LightGray by the console
  console.MoveCursor(1, kTitleRow);
  console.WriteText(kTitle);
  console.ClearToLineEnd();
  console.MoveCursor(1, kStatusRow);
  console.ClearToLineEnd();
  const Text date_line = DateLine(calendar.Today());
  // Ends in column 79: column 80 stays blank.
  console.MoveCursor(kColumns - static_cast<int>(date_line.Size()), kTitleRow);
  console.WriteText(date_line);
  console.SetForeground(kWhite);
  console.SetBackground(kBlue);
}

void ClearWorkArea(Console& console) {
  HideCursor(console);
  console.SetBackground(kBlue);
  for (int row = kFirstWorkRow; row <= kLastWorkRow; ++row) {
    console.MoveCursor(1, row);
    console.ClearToLineEnd();
  }
  ShowCursor(console);
}

void HideCursor(Console& console) {
  console.HideCursor();
}

void ShowCursor(Console& console) {
  console.ShowCursor();
}

}  // namespace trevo
