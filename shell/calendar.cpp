/*
 * Turns the system clock's time into a local date.
 */
#include "shell/calendar.h"

#include <ctime>

namespace trevo {

CalendarDate LocalCalendar::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year 115 becomes 2015, tm_mon 0 becomes 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

}  // namespace trevo
