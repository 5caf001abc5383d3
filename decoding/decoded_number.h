#pragma once
// A decoded number as a value: its digits, kind and check digit, and the groups its items made,
// each an immutable value shared by every number with the same digits (or series line). A
// number owns a share of every group it shows, so it stays whole however long it is kept and
// whatever the decoder forgets meanwhile.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checkdigit/check_digit.h"
#include "checkdigit/number_kind.h"
#include "console/field.h"
#include "decoding/decoded_line.h"
#include "decoding/layouts.h"

namespace trevo {

// Which group a group is: the item of a kind's layout and the value of the digits it reads,
// or for a series sheet read through the series index, the series line that answers them
// (kSeriesLineMark set). Two groups of one id show the same lines.
struct GroupId {
  NumberKind kind = NumberKind::kFreight;
  std::uint8_t item = 0;
  std::uint32_t value = 0;

  static constexpr std::uint32_t kSeriesLineMark = std::uint32_t{1} << 31;
  friend bool operator==(const GroupId&, const GroupId&) = default;
};

struct GroupIdHash {
  std::size_t operator()(const GroupId& id) const {
    return std::hash<std::uint64_t>{}(std::uint64_t{id.value} << 8 | std::uint64_t{id.item} << 4 |
                                      static_cast<std::uint64_t>(id.kind));
  }
};

struct Group {
  GroupId id;
  Field key = Field::kSeries;  // as its layout item states
  bool known = false;
  std::vector<DecodedLine> lines;
  // The lines as UTF-8, each with its line end, without colours (those a terminal gets are
  // made as they are written: a terminal takes a few numbers, not a list of thousands).
  std::string text;
  // The values of the lines that are columns, as UTF-8 without their units; a line the data
  // lacks gives none.
  struct Cell {
    Field field;
    std::string value;
  };
  std::vector<Cell> cells;
  // A series sheet's axle count when it is a whole number, read once here.
  std::optional<long long> axles;
};

using SharedGroup = std::shared_ptr<const Group>;

class DecodedNumber {
 public:
  DecodedNumber(const WagonDigits& digits, std::span<const SharedGroup> groups);

  const WagonDigits& Digits() const { return digits_; }
  NumberKind Kind() const { return layout_->kind; }
  const KindLayout& Layout() const { return *layout_; }
  const CheckDigitResult& Check() const { return check_; }
  // In the layout's order.
  std::span<const SharedGroup> Groups() const { return {groups_.data(), group_count_}; }
  // The value of a decoded column (kExchange to kSerial), "" where no group gives it.
  std::string_view Cell(Field field) const { return cells_[static_cast<std::size_t>(field)]; }
  // The axles of a wagon whose series gives a whole number of them.
  std::optional<long long> Axles() const { return axles_; }

 private:
  WagonDigits digits_;
  const KindLayout* layout_;
  CheckDigitResult check_;
  std::array<SharedGroup, kMostItems> groups_;
  std::size_t group_count_ = 0;
  // Views into the groups' own cells, which the number keeps alive.
  std::array<std::string_view, kColumnCount> cells_{};
  std::optional<long long> axles_;
};

}  // namespace trevo
