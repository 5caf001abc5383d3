#include "decoding/item_line.h"

#include "console/cp852_utf8.h"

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

std::string PlainLabel(std::string_view label) {
  const auto trim = [&label] {
    while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
    while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  };
  trim();
  if (label.starts_with(kMark.view())) label.remove_prefix(kMark.view().size());
  trim();
  if (label.ends_with(':')) label.remove_suffix(1);
  return Cp852ToUtf8(label);
}

std::string MeaningOf(const ItemLine& line) {
  if (line.missing) return "";
  std::string meaning = Cp852ToUtf8(line.value);
  meaning += Cp852ToUtf8(line.unit);
  return meaning;
}

}  // namespace trevo
