#pragma once
// What every screen works with: the console, the calendar and the way to start a child program.
#include "console/console.h"
#include "shell/calendar.h"
#include "shell/program_runner.h"

namespace trevo {

struct Context {
  Console& console;
  const Calendar& calendar;
  ProgramRunner& runner;
};

}  // namespace trevo
