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
#include <utility>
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
  // The values of the lines that are columns, as UTF-8 without their units: each where it
  // stands in `text`. A line the data lacks gives none.
  struct Cell {
    Field field;
    std::uint16_t at;
    std::uint16_t size;
  };
  std::vector<Cell> cells;
  // Where each column's cell stands in `cells`, plus one; 0 for a column the group has none of.
  std::array<std::uint8_t, kColumnCount> cell_at{};
  // A series sheet's axle count when it is a whole number, read once here.
  std::optional<long long> axles;

  std::string_view Value(const Cell& cell) const {
    return std::string_view(text).substr(cell.at, cell.size);
  }
  std::optional<std::string_view> CellOf(Field field) const {
    const std::uint8_t at = cell_at[static_cast<std::size_t>(field)];
    if (at == 0) return std::nullopt;
    return Value(cells[at - 1u]);
  }
};

using SharedGroup = std::shared_ptr<const Group>;

class DecodedNumber {
 public:
  // A number whose groups are added in the layout's order; `check` is its digits' own.
  DecodedNumber(const WagonDigits& digits, const CheckDigitResult& check);
  void AddGroup(SharedGroup group) { groups_[group_count_++] = std::move(group); }

  const WagonDigits& Digits() const { return digits_; }
  NumberKind Kind() const { return layout_->kind; }
  const KindLayout& Layout() const { return *layout_; }
  const CheckDigitResult& Check() const { return check_; }
  // In the layout's order.
  std::span<const SharedGroup> Groups() const { return {groups_.data(), group_count_}; }
  // The value of a decoded column (kExchange to kSerial), "" where no group gives it: a few
  // loads, each group knowing where its cells stand.
  std::string_view Cell(Field field) const;
  // The axles of a wagon whose series gives a whole number of them.
  std::optional<long long> Axles() const;

 private:
  WagonDigits digits_;
  const KindLayout* layout_;
  CheckDigitResult check_;
  std::array<SharedGroup, kMostItems> groups_;
  std::size_t group_count_ = 0;
};

}  // namespace trevo
