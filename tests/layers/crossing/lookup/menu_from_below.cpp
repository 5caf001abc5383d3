// A reader that reached up into the application shell.
#include "shell/main_menu.h"
