#pragma once
// A count with its Polish noun in the form the number asks for: "1 oznaczenie", "3 oznaczenia",
// "5 oznaczeń", "22 oznaczenia", "12 oznaczeń".
#include <string>
#include <string_view>

namespace trevo {

struct PolishNoun {
  std::string_view one;   // 1
  std::string_view few;   // 2-4, 22-24, ... but not 12-14
  std::string_view many;  // the rest
};

inline std::string_view PolishNounFor(long long count, const PolishNoun& noun) {
  const long long units = count % 10;
  const long long tens = count % 100;
  if (count == 1) return noun.one;
  if (units >= 2 && units <= 4 && (tens < 12 || tens > 14)) return noun.few;
  return noun.many;
}

inline std::string PolishCount(long long count, const PolishNoun& noun) {
  return std::to_string(count) + " " + std::string(PolishNounFor(count, noun));
}

}  // namespace trevo
