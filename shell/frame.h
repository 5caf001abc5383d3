#pragma once
// The frame every full screen shares: title bar on row 1, work area on rows 5 to 24, status
// row on row 25.
#include "console/console.h"
#include "console/page_geometry.h"
#include "console/text.h"
#include "shell/calendar.h"

namespace trevo {

void ShowTitleBar(Console& console, const Calendar& calendar);
void ClearWorkArea(Console& console);
void HideCursor(Console& console);
void ShowCursor(Console& console);

// "Wtorek 3.3.2015": weekday, day, month and year with no leading zeros, in code page 852.
Text DateLine(const CalendarDate& date);

}  // namespace trevo
