#pragma once
#include "console/console.h"

namespace trevo {

// The about panel with its shadow over the menu, until one key code is read.
void ShowAboutScreen(Console& console);

}  // namespace trevo
