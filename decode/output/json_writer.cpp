#include "decode/output/json_writer.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "decode/outcome/number_as_painted.h"
#include "decode/output/json_line.h"
#include "decode/output/json_text.h"
#include "decode/output/marking_json.h"
#include "decode/output/marking_text.h"
#include "decode/output/number_columns.h"
#include "decode/output/train_summary.h"

namespace trevo {

namespace {

// A line that shows no value has the meaning "", though the screen prints a unit after it,
// which the line gives apart: whether the data knows the group is the group's "known".
void AppendLineObject(JsonLine& json, const ItemLine& line) {
  json.Open()
      .Key<"key">()
      .String(FieldName(line.field))
      .Key<"label">()
      .String(PlainLabel(line.label))
      .Key<"meaning">()
      .String(MeaningOf(line));
  if (const std::string unit = UnitOf(line); !unit.empty()) json.Key<"unit">().String(unit);
  if (line.names_field) json.Key<"field">().String(FieldOwnName(line.field));
  json.Close();
}

// The key of a group: that of its first line, "series" for a series sheet.
std::string_view GroupKey(const DecodedItem& item) {
  if (item.lines.empty()) return "";
  const ItemLine first = item.lines.front().Line();
  if (first.names_field || first.field == Field::kSeries) return FieldName(Field::kSeries);
  return FieldName(first.field);
}

// The group of an item with its "digits" empty, which the number fills: an item may answer
// for many values of its digits (a series sheet for all the type numbers of its line).
// Kept as text: a list of random type numbers makes the groups
// of a few thousand sheets, some of them more than once within the budget below.
std::string GroupText(const DecodedItem& item) {
  std::string group;
  JsonLine json(group);
  json.Open()
      .Key<"key">()
      .String(GroupKey(item))
      .Key<"digits">()
      .String("")
      .Key<"known">()
      .Bool(item.known);
  json.Key<"lines">().OpenArray();
  for (const DecodedLine& line : item.lines) AppendLineObject(json, line.Line());
  json.Close().Close();
  return group;
}

// The group with the number's digits in it.
void AppendGroup(JsonLine& json, const std::string& group, std::string_view digits) {
  constexpr std::string_view kDigits = R"("digits":")";
  const std::size_t at = group.find(kDigits) + kDigits.size();
  const std::string_view text = group;
  json.Raw({text.substr(0, at), digits, text.substr(at)});
}

// The groups as text beside the decoder's memory of the items: together they stay well under
// 16 MiB of address space for any list. A list of 100 000 random numbers peaked at 15.1 MiB
// with 2 MiB here, too near the limit its test runs under; at 1 MiB it peaks at 14.1 MiB and
// takes a twentieth longer, the groups of the sheets made again more often.
constexpr std::size_t kKeptGroupsBudget = std::size_t{1} << 20;

}  // namespace

const std::string& JsonWriter::Group(const DecodedItem& item) {
  // An item made for one number alone is not kept: its address may come again for another.
  if (!item.kept) return unkept_group_ = GroupText(item);
  auto [at, made] = groups_.try_emplace(&item);
  if (made) {
    at->second = GroupText(item);
    groups_bytes_ += at->second.capacity() + sizeof *at;
  }
  return at->second;
}

JsonWriter::JsonWriter(bool all) : all_(all) {}
JsonWriter::~JsonWriter() = default;

// A number's line is the line a list is made of: written as it is made, no tree built (a tree
// built and written for each number was a quarter of a list's time). The groups repeat from
// number to number, each made once.
void JsonWriter::AppendNumber(std::string& out, const DecodedNumber& number) {
  const NumberInput& input = number.input;
  const KindLayout& layout = number.layout;
  JsonLine line(out);
  line.Open().Place("number", number.place, number.given);
  // The digits, their groupings and the kind's name are ASCII with nothing to escape.
  line.Key<"number">().Plain(
      [&](std::string& o) { o.append(input.digits.begin(), input.digits.end()); });
  line.Key<"kind">().Plain([&](std::string& o) { o += layout.json_name; });
  line.Key<"grouped">().Plain(
      [&](std::string& o) { AppendGroupedNumber(o, layout, input.digits); });
  line.Key<"painted">().Plain([&](std::string& o) { o += PaintedNumber(input.digits); });
  const CheckDigitResult& result = number.check_digit;
  line.Key<"check_digit">().Open().Key<"given">();
  if (input.check_digit_given)
    line.Raw({std::string_view(&input.digits[11], 1)});
  else
    line.Null();
  line.Key<"computed">().Number(result.correct_digit).Key<"valid">().Bool(result.valid);
  line.Key<"terms">().OpenArray();
  for (const auto term : result.terms) line.Number(term);
  line.Close().Key<"sum">().Number(result.sum).Key<"total">().Number(result.total).Close();
  line.Key<"suggestions">();
  if (number.slips != nullptr)
    AppendSlipsJson(line, *number.slips, *number.index);
  else
    line.OpenArray().Close();
  // JSON has every slip.
  line.Key<"more_suggestions">().Number(0);
  // What was painted stands before the groups, only where something was.
  if (!number.painted.Empty()) {
    line.Key<"marking">();
    AppendPaintedJson(line, number.painted);
  }
  line.Key<"groups">().OpenArray();
  // The items the kept groups were made of are gone, and their addresses may come again; or
  // the groups, as many again as the items' own memory, have had their share.
  if (number.memory_generation != groups_generation_ || groups_bytes_ > kKeptGroupsBudget) {
    groups_.clear();
    groups_bytes_ = 0;
    groups_generation_ = number.memory_generation;
  }
  for (std::size_t i = 0; i < number.item_count; ++i) {
    const DigitSpan span = layout.items[i].digits;
    const std::string_view digits(input.digits.data() + span.first - 1,
                                  static_cast<std::size_t>(span.last - span.first + 1));
    AppendGroup(line, Group(*number.items[i]), digits);
  }
  line.Close().Close().EndNumberLine();
}

void JsonWriter::AppendFault(std::string& out, const FaultyInput& fault) {
  AppendFaultJson(out, fault);
}

void JsonWriter::AppendCompletions(std::string& out, const CompletedLine& completed) {
  JsonLine line(out);
  line.Open().Place("pattern", completed.place, completed.given);
  const WagonDigits& pattern = completed.input.digits;
  line.Key<"pattern">().String(std::string_view(pattern.data(), pattern.size()));
  line.Key<"unknown_digits">().Number(completed.input.unknown_count);
  if (!completed.painted.Empty()) {
    line.Key<"marking">();
    AppendPaintedJson(line, completed.painted);
  }
  line.Key<"count">().Number(completed.completions.size());
  // As many as the text shows: a line of "?" alone would otherwise write tens of kilobytes.
  const std::size_t shown = all_ ? completed.completions.size()
                                 : std::min(completed.completions.size(), kMostCompletions);
  line.Key<"completions">();
  AppendCompletionsJson(line, completed, shown);
  line.Key<"more_completions">().Number(completed.completions.size() - shown);
  line.Close().End();
}

std::optional<std::string> JsonWriter::Finish(std::string& out, const TrainSummary* summary) {
  if (summary == nullptr) return std::nullopt;
  out += SummaryJson(*summary);
  out += '\n';
  return std::nullopt;
}

}  // namespace trevo
