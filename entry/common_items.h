#pragma once
// Decoding items that both wagon screens print the same way.
#include "console/console.h"
#include "console/cp852.h"
#include "entry/digit_entry.h"

namespace trevo {

inline constexpr auto kExchangeSystemLabel = "■ System wymiany:"_cp852;

// B: the owning administration, digits 3 and 4, from "zarz.txt".
bool PrintAdministration(Console& console, const DigitSlots& slots);
// E: the serial number within the series, digits 9 to 11, as they were typed; always known.
bool PrintSerialNumber(Console& console, const DigitSlots& slots);

}  // namespace trevo
