#include "decoding/decoded_number.h"

namespace trevo {

DecodedNumber::DecodedNumber(const WagonDigits& digits, std::span<const SharedGroup> groups)
    : digits_(digits), layout_(&LayoutOf(KindOf(digits))), check_(ComputeCheckDigit(digits)) {
  for (const SharedGroup& group : groups) {
    groups_[group_count_++] = group;
    for (const Group::Cell& cell : group->cells)
      cells_[static_cast<std::size_t>(cell.field)] = cell.value;
    if (!axles_) axles_ = group->axles;
  }
}

}  // namespace trevo
