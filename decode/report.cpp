/*
 * Puts an input's place into words, testing for an argument first, so an argument's file name is
 * ignored.
 */
#include "decode/report.h"

namespace trevo {

std::string PlaceText(const InputPlace& place) {
  if (place.from == InputPlace::From::kArgument) return "argument " + std::to_string(place.number);
  if (place.file.empty()) return "wiersz " + std::to_string(place.number);
  return std::string(place.file) + ":" + std::to_string(place.number);
}

}  // namespace trevo
