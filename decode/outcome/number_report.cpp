#include "decode/outcome/number_report.h"

namespace trevo {

DecodedNumber DecodeNumber(NumberDecoder& decoder, InputPlace place, std::string_view given,
                           const NumberInput& input, const RankedSlips* slips,
                           const PaintedView& painted, const ReferenceIndex* index) {
  const NumberKind kind = KindOf(input.digits);
  const KindLayout& layout = LayoutOf(kind);
  const CheckDigitResult check = ComputeCheckDigit(input.digits);
  DecodedNumber number{.place = place,
                       .given = given,
                       .input = input,
                       .kind = kind,
                       .layout = layout,
                       .memory_generation = decoder.Generation(),
                       .check_digit = check,
                       .check_digit_wrong = input.check_digit_given && !check.valid,
                       .slips = slips,
                       .painted = painted,
                       .index = index,
                       .sheet = {}};
  for (std::size_t i = 0; i < layout.item_count; ++i)
    number.items[number.item_count++] = &decoder.Item(kind, i, input.digits);
  return number;
}

}  // namespace trevo
