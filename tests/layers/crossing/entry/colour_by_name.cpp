// A screen that used a curses name without its header.
int ColourByName() { return COLOR_PAIR(1); }
