#pragma once
// Decodes complete numbers with the screens' own items, their lines kept as data. An item's
// lines depend on its digits alone, so each item runs once for each value of its digits and is
// answered from memory after that. The memory has a budget: a list that runs through more
// values than it holds (every series of every category, say) starts it afresh between two
// numbers, so a list of any length holds a bounded amount, and reads a reference file at most
// once a number, as the screens do, however many values it meets. A wider item (a tractive
// unit's national block, which reads no file) is not kept: it runs anew for every number.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "decoding/decoded_line.h"
#include "decoding/layouts.h"

namespace trevo {

// What one item found for one value of its digits.
struct DecodedItem {
  bool known = false;
  // Answered from memory for every number with these digits; false for a wider item, made
  // anew for one number, whose place the next one may take.
  bool kept = true;
  std::vector<DecodedLine> lines;
  // The lines as UTF-8, each with its line end, without colours (those a terminal gets are
  // made as they are written: a terminal takes a few numbers, not a list of thousands).
  std::string plain;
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
  // Between two numbers: past its budget the memory starts afresh, and every item handed out
  // before is gone.
  void KeepWithinBudget();
  // Counts the times the memory started afresh, for those who keep something by an item.
  unsigned Generation() const { return generation_; }

 private:
  // Items by the value of their digits; a wider item has one slot.
  using ItemMemo = std::vector<std::unique_ptr<DecodedItem>>;
  std::unique_ptr<DecodedItem>& Slot(NumberKind kind, std::size_t index, const WagonDigits& digits);
  std::array<std::vector<ItemMemo>, kNumberKindCount> memos_;
  // With the series files read once, the sheets by the series line that answers a type number
  // (the last slot of a category for none): a list of random type numbers meets a few hundred
  // sheets, not ten thousand.
  std::array<ItemMemo, 10> sheets_;
  std::size_t memo_bytes_ = 0;
  unsigned generation_ = 0;
};

}  // namespace trevo
