#pragma once
// What the screens' module gives the program: the module holds the screens and all that talks
// to the terminal (curses), so that the commands without screens start without loading the
// terminal libraries. Plain functions, so that nothing of C++ crosses between the two.

extern "C" {

// Runs the screens on the real terminal, with the data in `data_directory` ("" for the current
// folder); returns the program's exit code.
using TrevoRunScreens = int (*)(const char* data_directory);
inline constexpr const char* kTrevoRunScreens = "trevo_run_screens";

// 1 where the terminal named by TERM shows colours, else 0.
using TrevoTerminalHasColours = int (*)();
inline constexpr const char* kTrevoTerminalHasColours = "trevo_terminal_has_colours";
}
