#pragma once
// Decodes complete numbers with the screens' own items, each item printed into a text page
// nobody sees and taken down line by line. An item's lines depend on its digits alone, so each
// is printed once for each value of its digits and answered from memory after that. The memory
// has a budget: a list that runs through more values than it holds (every series of every
// category, say) starts it afresh, so a list of any length holds a bounded amount, and reads a
// reference file at most once a number, as the screens do, however many values it meets.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "checkdigit/check_digit.h"
#include "console/console.h"
#include "console/silent_terminal.h"
#include "decode/item_transcript.h"
#include "decode/number_kinds.h"

namespace trevo {

// What one item printed for one value of its digits.
struct DecodedItem {
  bool known = false;
  std::string digits;
  std::vector<PrintedLine> lines;
  // The lines as UTF-8, each with its line end: plain, and in terminal colours.
  std::string plain;
  std::string coloured;
};

class NumberDecoder {
 public:
  NumberDecoder();
  NumberDecoder(const NumberDecoder&) = delete;
  NumberDecoder& operator=(const NumberDecoder&) = delete;

  // Item `index` of the kind's layout, printed the first time its digits come. Valid until
  // the next call: the memory may start afresh then.
  const DecodedItem& Item(NumberKind kind, std::size_t index, const WagonDigits& digits);
  // Counts the times the memory started afresh: what was kept about its items is gone.
  unsigned Generation() const { return generation_; }
  // True when every item of the number's kind is known to the reference data.
  bool FullyKnown(const WagonDigits& digits);
  // The check-digit line exactly as the screens print it; valid until the next call.
  const PrintedLine& CheckDigitLine(const WagonDigits& digits);

 private:
  // Items by the value of their digits; an item reads at most four digits.
  using ItemMemo = std::vector<std::unique_ptr<DecodedItem>>;
  void StartItem();
  void KeepWithinBudget(std::size_t coming);

  SilentTerminal terminal_;
  Console console_;
  ItemTranscript transcript_;
  PrintedLine check_line_;
  std::array<std::vector<ItemMemo>, kNumberKindCount> memos_;
  std::size_t memo_bytes_ = 0;
  unsigned generation_ = 0;
};

}  // namespace trevo
