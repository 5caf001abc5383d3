#pragma once
// The program's outer loop: the main menu and the screens it opens.
#include "shell/context.h"

namespace trevo {

// The wagon screens live above the shell; the program hands them in.
struct MenuScreens {
  void (*freight)(Context&);
  void (*passenger)(Context&);
};

// Runs until "Koniec" or Esc, then plays the closing effect and leaves the screen blank
// LightGray on Black. Returns the process's exit code, 0.
int MainMenu(Context& context, const MenuScreens& screens);

}  // namespace trevo
