#include "decode/output/others_count.h"

namespace trevo {

std::string OthersText(long long count) {
  const long long units = count % 10;
  const long long tens = count % 100;
  const char* word = "innych";
  if (count == 1)
    word = "inny";
  else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
    word = "inne";
  return "i " + std::to_string(count) + " " + word;
}

}  // namespace trevo
