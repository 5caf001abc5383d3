#pragma once
// The decoding items: each reads the digits its layout states and hands the lines of its group
// to the sink, in print order. True when the reference data knows the group it decodes.
#include "checkdigit/check_digit.h"
#include "decoding/item_line.h"

namespace trevo {

using DecodingItem = bool (*)(ItemSink& sink, const WagonDigits& digits);

// Digits 1 and 2: the exchange system, from "swm_t.txt" (wagons) or "swm_p.txt" (coaches).
bool DecodeWagonExchangeSystem(ItemSink& sink, const WagonDigits& digits);
bool DecodeCoachExchangeSystem(ItemSink& sink, const WagonDigits& digits);
// Digits 3 and 4: the owning administration, from "zarz.txt".
bool DecodeAdministration(ItemSink& sink, const WagonDigits& digits);
// Digits 9 to 11: the serial number within the series, as they were typed; always known.
bool DecodeSerialNumber(ItemSink& sink, const WagonDigits& digits);

// A freight wagon's digits 5 and 6, from "rodz_t.txt", and its series sheet of digits 5 to 8.
bool DecodeWagonKind(ItemSink& sink, const WagonDigits& digits);
bool DecodeSeriesSheet(ItemSink& sink, const WagonDigits& digits);

// A coach's digits 5 and 6 (kind or class, compartments or axles) from "typ.txt", and digits 7
// and 8 (speed and heating) from "pr_og_p.txt".
bool DecodeKindAndCompartments(ItemSink& sink, const WagonDigits& digits);
bool DecodeSpeedAndHeating(ItemSink& sink, const WagonDigits& digits);

// Numbers whose digits 1 and 2 are 90 to 99. A tractive unit's digits 5 to 11 are one block
// whose meaning each country sets; a special vehicle has 9 as digit 5, digit 6 says how it may
// run and digits 7 and 8 what kind of machine it is (Decision 2011/314/EU, Appendix P, OJ
// L 144, pp. 59 and 73-74), and digits 9 to 11 are its serial number.

// " ■ Cyfry 5-11: 0042037, według przepisów krajowych": never known to the reference data.
bool DecodeNationalBlock(ItemSink& sink, const WagonDigits& digits);
// Digit 6 of a special vehicle, from "psp_6.txt" by digits 5 and 6.
bool DecodeSpecialRunning(ItemSink& sink, const WagonDigits& digits);
// Digits 7 and 8 of a special vehicle, from "psp_78.txt".
bool DecodeSpecialKind(ItemSink& sink, const WagonDigits& digits);

}  // namespace trevo
