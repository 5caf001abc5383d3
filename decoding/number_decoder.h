#pragma once
// Decodes complete numbers with the screens' own items into DecodedNumber values. An item's
// lines depend on its digits alone, so each item runs once for each value of its digits and its
// group is shared from memory after that. That memory is a share of the run's CacheBudget: past
// the bound it forgets every group between two numbers (the numbers keep theirs), so a list of
// any length holds a bounded amount and reads a reference file at most once a number, as the
// screens do. A wider item (a tractive unit's national block, which reads no file) is not kept:
// it runs anew every time.
#include <array>
#include <cstddef>
#include <vector>

#include "checkdigit/check_digit.h"
#include "console/cache_budget.h"
#include "decoding/decoded_number.h"
#include "decoding/layouts.h"

namespace trevo {

class NumberDecoder {
 public:
  // The groups of a few thousand values, text, cells and lines. With the series files read
  // once, a sheet is kept by its series line: every sheet of the bundled files and every other
  // group together take about 3.3 MiB, so a list through all of them (random type numbers)
  // never forgets within a run's budget; larger reference files would.
  explicit NumberDecoder(CacheBudget& budget);
  // With a budget of its own, of a run's size.
  NumberDecoder();
  NumberDecoder(const NumberDecoder&) = delete;
  NumberDecoder& operator=(const NumberDecoder&) = delete;

  // `check`: the digits' check digit, where the caller has worked it out already.
  DecodedNumber Decode(const WagonDigits& digits, const CheckDigitResult& check);
  DecodedNumber Decode(const WagonDigits& digits) {
    return Decode(digits, ComputeCheckDigit(digits));
  }
  // True when every item of the number's kind is known to the reference data.
  bool FullyKnown(const WagonDigits& digits);
  // How often the memory was forgotten: for the tests that check a list outgrew the budget.
  std::size_t TimesForgotten() const { return share_.TimesForgotten(); }

 private:
  SharedGroup GroupOf(NumberKind kind, std::size_t index, const WagonDigits& digits);
  void Forget();

  // Groups by the value of their digits (a wider item's are made anew and never held).
  using GroupMemo = std::vector<SharedGroup>;
  std::array<std::vector<GroupMemo>, kNumberKindCount> memos_;
  // With the series files read once, the sheets by the answer a type number has in its file
  // (SeriesIndex::AnswerOf, none among them): a list of random type numbers meets a few
  // thousand sheets, not ten thousand, and the slots are as many as the answers, whatever the
  // count of lines.
  std::array<GroupMemo, 10> sheets_;
  CacheBudget own_budget_;  // unused when a run's budget is given
  CacheBudget& budget_;
  CacheShare share_;
};

}  // namespace trevo
