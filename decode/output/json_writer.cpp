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

using json = nlohmann::ordered_json;

// A line that shows no value has the meaning "", though the screen prints a unit after it,
// which the line gives apart: whether the data knows the group is the group's "known".
void AppendLineObject(std::string& out, const ItemLine& line) {
  out += R"({"key":)";
  AppendJsonString(out, FieldName(line.field));
  out += R"(,"label":)";
  AppendJsonString(out, PlainLabel(line.label));
  out += R"(,"meaning":)";
  AppendJsonString(out, MeaningOf(line));
  if (const std::string unit = UnitOf(line); !unit.empty()) {
    out += R"(,"unit":)";
    AppendJsonString(out, unit);
  }
  if (line.names_field) {
    out += R"(,"field":)";
    AppendJsonString(out, FieldOwnName(line.field));
  }
  out += '}';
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
// Written as text, as nlohmann would write it: a list of random type numbers makes the groups
// of a few thousand sheets, some of them more than once within the budget below.
std::string GroupText(const DecodedItem& item) {
  std::string group = R"({"key":)";
  AppendJsonString(group, GroupKey(item));
  group += R"(,"digits":"","known":)";
  group += item.known ? "true" : "false";
  group += R"(,"lines":[)";
  for (std::size_t i = 0; i < item.lines.size(); ++i) {
    if (i > 0) group += ',';
    AppendLineObject(group, item.lines[i].Line());
  }
  group += "]}";
  return group;
}

// The group with the number's digits in it.
void AppendGroup(std::string& out, const std::string& group, std::string_view digits) {
  constexpr std::string_view kDigits = R"("digits":")";
  const std::size_t at = group.find(kDigits) + kDigits.size();
  out.append(group, 0, at);
  out += digits;
  out.append(group, at, std::string::npos);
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

// A number's line is written as text, as nlohmann would write its object: it is the line a
// list is made of, and a tree built and written for each number was a quarter of a list's
// time. The groups repeat from number to number, each made once.
void JsonWriter::AppendNumber(std::string& out, const DecodedNumber& number) {
  const InputPlace place = number.place;
  const NumberInput& input = number.input;
  const KindLayout& layout = number.layout;
  out += R"({"type":"number","version":)";
  out += std::to_string(kJsonLinesVersion);
  out += ',';
  if (!place.file.empty()) {
    out += R"("file":)";
    AppendJsonString(out, place.file);
    out += ',';
  }
  out += place.from == InputPlace::From::kLine ? R"("line":)" : R"("argument":)";
  out += std::to_string(place.number);
  out += R"(,"input":)";
  AppendJsonString(out, number.given);
  // The digits, their groupings and the kind's name are ASCII with nothing to escape.
  out += R"(,"number":")";
  out.append(input.digits.begin(), input.digits.end());
  out += R"(","kind":")";
  out += layout.json_name;
  out += R"(","grouped":")";
  AppendGroupedNumber(out, layout, input.digits);
  out += R"(","painted":")";
  out += PaintedNumber(input.digits);
  const CheckDigitResult& result = number.check_digit;
  out += R"(","check_digit":{"given":)";
  if (input.check_digit_given)
    out += input.digits[11];
  else
    out += "null";
  out += R"(,"computed":)";
  out += std::to_string(result.correct_digit);
  out += R"(,"valid":)";
  out += result.valid ? "true" : "false";
  out += R"(,"terms":[)";
  for (std::size_t i = 0; i < result.terms.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(result.terms[i]);
  }
  out += R"(],"sum":)";
  out += std::to_string(result.sum);
  out += R"(,"total":)";
  out += std::to_string(result.total);
  out += R"(},"suggestions":)";
  if (number.slips != nullptr)
    AppendSlipsJson(out, *number.slips, *number.index);
  else
    out += "[]";
  // JSON has every slip.
  out += R"(,"more_suggestions":0,)";
  // What was painted stands before the groups, only where something was.
  if (!number.painted.Empty()) {
    out += "\"marking\":";
    out += PaintedJson(number.painted).dump(-1, ' ', false, json::error_handler_t::replace);
    out += ',';
  }
  out += "\"groups\":[";
  // The items the kept groups were made of are gone, and their addresses may come again; or
  // the groups, as many again as the items' own memory, have had their share.
  if (number.memory_generation != groups_generation_ || groups_bytes_ > kKeptGroupsBudget) {
    groups_.clear();
    groups_bytes_ = 0;
    groups_generation_ = number.memory_generation;
  }
  for (std::size_t i = 0; i < number.item_count; ++i) {
    if (i > 0) out += ',';
    const DigitSpan span = layout.items[i].digits;
    const std::string_view digits(input.digits.data() + span.first - 1,
                                  static_cast<std::size_t>(span.last - span.first + 1));
    AppendGroup(out, Group(*number.items[i]), digits);
  }
  out += "]}\n";
}

void JsonWriter::AppendFault(std::string& out, const FaultyInput& fault) {
  AppendFaultJson(out, fault);
}

void JsonWriter::AppendCompletions(std::string& out, const CompletedLine& line) {
  json object = PlaceJson("pattern", line.place, line.given);
  const WagonDigits& pattern = line.input.digits;
  object["pattern"] = std::string(pattern.begin(), pattern.end());
  object["unknown_digits"] = line.input.unknown_count;
  if (!line.painted.Empty()) object["marking"] = PaintedJson(line.painted);
  object["count"] = line.completions.size();
  // As many as the text shows: a line of "?" alone would otherwise write tens of kilobytes.
  const std::size_t shown =
      all_ ? line.completions.size() : std::min(line.completions.size(), kMostCompletions);
  AppendJsonLine(out, object);
  // The object reopened: its completions, the last keys, follow as text.
  out.resize(out.size() - 2);
  out += ",\"completions\":";
  AppendCompletionsJson(out, line, shown);
  out += ",\"more_completions\":";
  out += std::to_string(line.completions.size() - shown);
  out += "}\n";
}

std::optional<std::string> JsonWriter::Finish(std::string& out, const TrainSummary* summary) {
  if (summary == nullptr) return std::nullopt;
  out += SummaryJson(*summary);
  out += '\n';
  return std::nullopt;
}

}  // namespace trevo
