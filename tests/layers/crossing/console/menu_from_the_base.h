#pragma once
// The console base reaching a screen above it; a comment naming COLOR_PAIR is no fault.
#include "entry/wagon_screens.h"
