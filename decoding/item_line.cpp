/*
 * Turns a line into what each output needs: coloured parts for display, or the bare label, meaning
 * and unit as views into the line's texts, which must outlive the results.
 */
#include "decoding/item_line.h"

namespace trevo {

namespace {
constexpr auto kMark = "■"_cp852;
}  // namespace

ItemLineParts LinePartsOf(const ItemLine& line) {
  if (line.missing) return {{{kLightGray, line.label}, {kLightGray, line.note}}};
  return {{{kLightGray, line.label},
           {kWhite, line.blank_before_value ? " " : ""},
           {kWhite, line.value},
           {kWhite, line.unit}}};
}

std::string_view PlainLabel(std::string_view label) {
  const auto trim = [&label] {
    while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  };
  trim();
  if (label.starts_with(kMark.view())) label.remove_prefix(kMark.view().size());
  // Takes the blank that followed the mark: " ■ Zarząd:" is " Zarząd:" by now, and loses its colon
  // next.
  trim();
  if (label.ends_with(':')) label.remove_suffix(1);
  return label;
}

Meaning MeaningOf(const ItemLine& line) {
  // An empty value says nothing, though the screen prints its unit after it.
  if (line.missing || line.value.empty()) return {};
  return {line.value, line.unit};
}

std::string_view UnitOf(const ItemLine& line) {
  std::string_view unit = line.unit;
  // A text in another form, such as ", według przepisów krajowych", gives no unit.
  if (line.missing || !unit.starts_with(" [") || !unit.ends_with(']')) return {};
  unit.remove_prefix(2);
  unit.remove_suffix(1);
  return unit;
}

}  // namespace trevo
