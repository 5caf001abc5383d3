#pragma once
#include "decoding/item_line.h"

namespace trevo {

// The series sheet of the type digits 5 to 8 of a freight wagon number, from the series file
// of the category that digit 5 names, handed on before the file is closed. True when a series
// line of its own covers the type number; the line that covers its whole category, or none,
// gives false.
bool LookupSeriesSheet(ItemSink& sink, char digit5, char digit6, char digit7, char digit8);

}  // namespace trevo
