#pragma once
// Decodes complete numbers with the screens' own items, their lines kept as data. An item's
// lines depend on its digits alone, so each item of at most four digits runs once per run for
// each value of its digits and is answered from memory after that: a list of any length reads
// each reference file a bounded number of times and holds a bounded amount. A wider item (a
// tractive unit's national block, which reads no file) runs anew for every number.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "decode/decoded_line.h"
#include "decode/number_kinds.h"

namespace trevo {

// What one item found for one value of its digits.
struct DecodedItem {
  bool known = false;
  std::string digits;
  std::vector<DecodedLine> lines;
  // The lines as UTF-8, each with its line end: plain, and in terminal colours.
  std::string plain;
  std::string coloured;
};

class NumberDecoder {
 public:
  NumberDecoder();
  NumberDecoder(const NumberDecoder&) = delete;
  NumberDecoder& operator=(const NumberDecoder&) = delete;

  // Item `index` of the kind's layout, run the first time its digits come; an item of more
  // than four digits is valid until the next number of its kind is decoded.
  const DecodedItem& Item(NumberKind kind, std::size_t index, const WagonDigits& digits);
  // True when every item of the number's kind is known to the reference data.
  bool FullyKnown(const WagonDigits& digits);

 private:
  // Items by the value of their digits; a wider item has one slot.
  using ItemMemo = std::vector<std::unique_ptr<DecodedItem>>;
  std::array<std::vector<ItemMemo>, kNumberKindCount> memos_;
};

}  // namespace trevo
