#include "decoding/decoded_number.h"

namespace trevo {

DecodedNumber::DecodedNumber(const WagonDigits& digits, const CheckDigitResult& check)
    : digits_(digits), layout_(&LayoutOf(KindOf(digits))), check_(check) {}

std::string_view DecodedNumber::Cell(Field field) const {
  // The last group that gives the column wins, as its line would be the last shown.
  for (std::size_t i = group_count_; i-- > 0;)
    if (const std::optional<std::string_view> value = groups_[i]->CellOf(field)) return *value;
  return {};
}

std::optional<long long> DecodedNumber::Axles() const {
  for (std::size_t i = 0; i < group_count_; ++i)
    if (groups_[i]->axles) return groups_[i]->axles;
  return std::nullopt;
}

}  // namespace trevo
