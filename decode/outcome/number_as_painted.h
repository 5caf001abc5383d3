#pragma once
// The number as it is painted on the vehicle: "31 51 5300 123-7" for a freight wagon and a
// tractive unit, "50 80 36-81 040-8" for a coach (UIC leaflet 438, the layout of the marking).
#include <string>

#include "checkdigit/check_digit.h"

namespace trevo {

std::string PaintedNumber(const WagonDigits& digits);

}  // namespace trevo
