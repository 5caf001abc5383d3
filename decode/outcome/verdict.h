#pragma once
// What the run says of one number, made once from its outcome: whether its check digit is
// right, was worked out or is wrong, whether its digits were completed from unreadable ones,
// and which of the checks of what was painted beside it disagree. Every writer renders this
// and StatusOf judges it; none of them judges the number again.
#include <cstdint>
#include <vector>

#include "checkdigit/check_digit.h"
#include "marking/consistency.h"

namespace trevo {

struct NumberVerdict {
  enum class CheckDigit : std::uint8_t {
    kRight,      // given, and right
    kWorkedOut,  // not given (or unreadable): the number's own
    kWrong,      // given, and not the number's
  };
  CheckDigit check_digit = CheckDigit::kRight;
  // The line had unreadable digits and this is the one number that fits them; `pattern` is
  // what was read, '?' for each of them.
  bool completed = false;
  WagonDigits pattern{};
  // Something painted beside the number was checked against it (or against the register).
  bool painted_checked = false;
  // The checks that disagree, in the order they were made; views into the outcome's painted
  // view, which outlives the verdict.
  std::vector<const DigitCheck*> disagreements;

  bool Wrong() const { return check_digit == CheckDigit::kWrong; }
  bool Agrees() const { return disagreements.empty(); }
  // Neither a wrong check digit nor a disagreement: a row a sheet need not mark.
  bool Plain() const { return !Wrong() && Agrees(); }
};

// `worked_out` when the check digit was not given or was among the unreadable digits completed;
// `consistency` the checks of what was painted, the register's among them.
// `completed_from` the digits read when they were completed, else null.
NumberVerdict VerdictOfNumber(bool check_digit_valid, bool worked_out,
                              const WagonDigits* completed_from, const Consistency& consistency);

}  // namespace trevo
