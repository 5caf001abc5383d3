#include "decode/number_kinds.h"

#include "console/cp852.h"
#include "console/cp852_utf8.h"
#include "entry/common_items.h"
#include "entry/wagon_screen.h"

namespace trevo {

namespace {

// Digits 5 to 8 of a tractive unit are its type under the rules of the country that keeps it,
// which the reference data does not carry: the group is shown, never decoded, and never known.
bool PrintNationalType(ItemSink& sink, const DigitSlots& slots) {
  constexpr auto kLabel = " ■ Cyfry 5-8: "_cp852;
  constexpr auto kUnderNationalRules = " (według przepisów krajowych)"_cp852;
  sink.Line({.id = "national_type",
             .label = kLabel.view(),
             .value = std::string_view(&slots.All()[4], 4),
             .unit = kUnderNationalRules.view()});
  return false;
}

// Groups of 2, 2, 4 and 3 digits, a dash, and the check digit, as such vehicles are marked.
constexpr std::string_view kTractiveMask = "Numer pojazdu:                     - ";
constexpr std::array<std::uint8_t, kWagonDigitCount> kTractiveColumns = {22, 23, 25, 26, 28, 29,
                                                                         30, 31, 33, 34, 35, 39};
static_assert(DigitCellsFitMask(kTractiveMask, kTractiveColumns) && kTractiveMask[37 - 2] == '-');
constexpr std::array<DigitSpan, 4> kTractiveDigits = {{{1, 2}, {3, 4}, {5, 8}, {9, 11}}};

struct Layouts {
  std::array<EntryItem, 4> tractive_items;
  std::array<NumberLayout, kNumberKindCount> by_kind;
};

NumberLayout FromScreen(std::string_view json_name, const WagonScreenLayout& screen) {
  const EntryTable& entry = screen.entry;
  // One count bounds both spans, so each item keeps its digits.
  const std::size_t items = CompleteItemCount(entry);
  return {json_name, screen.mask, entry.digit_columns,
          std::span<const EntryItem>(entry.items.data(), items),
          std::span<const DigitSpan>(entry.item_digits.data(), items)};
}

// Built on first use: the screens' tables live in their own translation units.
const Layouts& AllLayouts() {
  static const Layouts layouts = [] {
    Layouts built{};
    const WagonScreenLayout& freight = FreightScreenLayout();
    // The exchange system of a tractive unit comes from the freight file, which says what
    // such a code is.
    built.tractive_items = {freight.entry.items[0], PrintAdministration, PrintNationalType,
                            PrintSerialNumber};
    built.by_kind[static_cast<std::size_t>(NumberKind::kFreight)] = FromScreen("freight", freight);
    built.by_kind[static_cast<std::size_t>(NumberKind::kPassenger)] =
        FromScreen("passenger", PassengerScreenLayout());
    built.by_kind[static_cast<std::size_t>(NumberKind::kTractive)] = {
        "tractive", kTractiveMask, kTractiveColumns, built.tractive_items, kTractiveDigits};
    return built;
  }();
  return layouts;
}

}  // namespace

NumberKind KindOf(const WagonDigits& digits) {
  const int code = (digits[0] - '0') * 10 + (digits[1] - '0');
  if (code >= 90) return NumberKind::kTractive;
  if (code >= 50 && code < 80) return NumberKind::kPassenger;
  return NumberKind::kFreight;
}

// `kind` is used as an index without a check, so it must be a real kind and not a count or a cast
// from unchecked data.
const NumberLayout& LayoutOf(NumberKind kind) {
  return AllLayouts().by_kind[static_cast<std::size_t>(kind)];
}

std::string GroupedNumber(const NumberLayout& layout, const WagonDigits& digits) {
  std::string grouped;
  AppendGroupedNumber(grouped, layout, digits);
  return grouped;
}

// Walks the columns from the first digit to the last, taking a digit where one belongs and the
// mask's character elsewhere. With the tractive columns 123456789012 becomes "12 34 5678 901 - 2".
// The text is added to what `grouped` already holds.
void AppendGroupedNumber(std::string& grouped, const NumberLayout& layout,
                         const WagonDigits& digits) {
  std::size_t next = 0;
  const int first = layout.digit_columns.front();
  const int last = layout.digit_columns.back();
  for (int column = first; column <= last; ++column) {
    // Relies on ascending columns: a column out of order would never be met and the digits after
    // it would be lost. The last digit ends the loop, so `next` is not used past the array.
    if (column == layout.digit_columns[next]) {
      grouped += digits[next++];
      continue;
    }
    const auto at = static_cast<std::size_t>(column - 2);
    // A mask that ends before the last digit's column is continued with blanks.
    const char c = at < layout.mask.size() ? layout.mask[at] : ' ';
    // The mask is in code page 852, so its characters go through Unicode to join a UTF-8 string.
    AppendUtf8(grouped, kCp852ToUnicode[static_cast<unsigned char>(c)]);
  }
}

}  // namespace trevo
