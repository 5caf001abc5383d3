/*
 * Puts "i " before the count that PolishCount words from three noun forms.
 */
#include "decode/output/others_count.h"

#include "console/polish_count.h"

namespace trevo {

std::string OthersText(long long count) {
  static constexpr PolishNoun kOthers = {"inny", "inne", "innych"};
  return "i " + PolishCount(count, kOthers);
}

}  // namespace trevo
