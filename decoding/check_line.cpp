#include "decoding/check_line.h"

#include "console/cp852.h"
#include "console/number_text.h"

namespace trevo {

namespace {
constexpr auto kCheckDigitLabel = " ■ Cyfra samokontroli: "_cp852;
}  // namespace

// The sum in white, the digit as given in the verdict's colour, then the verdict: a wrong
// digit shows the right one in green.
CheckDigitLine::CheckDigitLine(const WagonDigits& digits) : result_(ComputeCheckDigit(digits)) {
  const std::size_t sum_start = used_;
  for (std::size_t i = 0; i < result_.terms.size(); ++i) {
    if (i > 0) Keep("+");
    KeepNumber(result_.terms[i]);
  }
  Keep(" = ");
  KeepNumber(result_.sum);
  Keep("+");
  const std::string_view sum(texts_.data() + sum_start, used_ - sum_start);
  const std::string_view given = Keep({&digits[11], 1});
  const std::size_t total_start = used_;
  Keep(" = ");
  KeepNumber(result_.total);
  Keep(" jest ");
  const std::string_view total(texts_.data() + total_start, used_ - total_start);

  const int verdict_colour = result_.valid ? kLightGreen : kRed;
  Add(kLightGray, kCheckDigitLabel.view());
  Add(kWhite, sum);
  Add(verdict_colour, given);
  Add(kWhite, total);
  if (result_.valid) {
    Add(kLightGreen, "poprawna");
    return;
  }
  Add(kRed, "niepoprawna(");
  Add(kLightGreen, KeepNumber(result_.correct_digit));
  Add(kRed, ")");
}

std::string_view CheckDigitLine::Keep(std::string_view text) {
  const std::size_t start = used_;
  used_ += text.copy(texts_.data() + used_, texts_.size() - used_);
  return {texts_.data() + start, used_ - start};
}

std::string_view CheckDigitLine::KeepNumber(int number) {
  return Keep(NumberText(number).View());
}

}  // namespace trevo
