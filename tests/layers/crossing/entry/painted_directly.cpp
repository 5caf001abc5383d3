// A screen that reached past the console to the terminal.
#include <curses.h>

int PaintedDirectly() { return COLOR_PAIR(3); }
