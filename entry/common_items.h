#pragma once
// Decoding items that both wagon screens print the same way.
#include "console/cp852.h"
#include "console/item_line.h"
#include "entry/digit_entry.h"
#include "lookup/reference_lookup.h"

namespace trevo {

inline constexpr auto kExchangeSystemLabel = " ■ System wymiany:"_cp852;
inline constexpr LookupLine kExchangeSystemLine{Field::kExchange, kExchangeSystemLabel.view()};

// B: the owning administration, digits 3 and 4, from "zarz.txt".
bool PrintAdministration(ItemSink& sink, const DigitSlots& slots);
// E: the serial number within the series, digits 9 to 11, as they were typed; always known.
bool PrintSerialNumber(ItemSink& sink, const DigitSlots& slots);

}  // namespace trevo
