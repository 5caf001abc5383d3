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
  const Meaning meaning = MeaningOf(line);
  // The field's names are the program's own, ASCII with nothing to escape.
  json.Open()
      .Key<"key">()
      .Plain([&](std::string& o) { o += FieldName(line.field); })
      .Key<"label">()
      .Cp852String({PlainLabel(line.label)})
      .Key<"meaning">()
      .Cp852String({meaning.value, meaning.unit});
  if (const std::string_view unit = UnitOf(line); !unit.empty())
    json.Key<"unit">().Cp852String({unit});
  if (line.names_field)
    json.Key<"field">().Plain([&](std::string& o) { o += FieldOwnName(line.field); });
  json.Close();
}

// The group with "digits" left empty, and where they go, which the number's digits fill: a
// group may answer for many values of its digits (a series sheet for all the type numbers of
// its line). Kept as text: a list of random type numbers makes the groups of a few thousand
// sheets, some of them more than once within the run's budget.
JsonWriter::GroupJson GroupText(const Group& group) {
  JsonWriter::GroupJson made;
  // About what the group's JSON takes: its text with the keys and labels of its lines.
  made.text.reserve(group.text.size() + 128 * group.lines.size() + 64);
  JsonLine json(made.text);
  json.Open().Key<"key">().Plain([&](std::string& o) { o += FieldName(group.key); });
  json.Key<"digits">();
  made.digits_at = made.text.size() + 1;  // within the quotes of ""
  json.String("").Key<"known">().Bool(group.known);
  json.Key<"lines">().OpenArray();
  for (const DecodedLine& line : group.lines) AppendLineObject(json, line.Line());
  json.Close().Close();
  // Kept, perhaps for the whole run: a text grown by appending holds up to twice its bytes.
  made.text.shrink_to_fit();
  return made;
}

// The group with the number's digits in it.
void AppendGroup(JsonLine& json, const JsonWriter::GroupJson& group, std::string_view digits) {
  const std::string_view text = group.text;
  json.Raw({text.substr(0, group.digits_at), digits, text.substr(group.digits_at)});
}

}  // namespace

const JsonWriter::GroupJson& JsonWriter::Group(const trevo::Group& group, bool kept) {
  // A group made for one number alone (a tractive unit's block) would make the cache grow with
  // the list.
  if (!kept) return unkept_group_ = GroupText(group);
  auto [at, made] = groups_.try_emplace(group.id);
  if (made) {
    at->second = GroupText(group);
    share_.Charge(at->second.text.capacity() + sizeof *at);
  }
  return at->second;
}

// Made again from the decoder's groups, which a number holds: the first kept text to go when the
// run's budget is spent.
JsonWriter::JsonWriter(bool all, CacheBudget* budget)
    : all_(all),
      share_(budget != nullptr ? *budget : own_budget_, CacheShare::Remade::kFromMemory,
             [this] { groups_.clear(); }) {}
JsonWriter::~JsonWriter() = default;

// A number's line is the line a list is made of: written as it is made, no tree built (a tree
// built and written for each number was a quarter of a list's time). The groups repeat from
// number to number, each made once.
void JsonWriter::AppendNumber(std::string& out, const ReportedNumber& number) {
  // A budget of its own has no decoder to keep it between numbers.
  own_budget_.KeepWithinBound();
  const NumberInput& input = number.input;
  const DecodedNumber& decoded = number.decoded;
  const KindLayout& layout = decoded.Layout();
  JsonLine line(out);
  line.Open().Place("number", number.place, number.given);
  // The digits, their groupings and the kind's name are ASCII with nothing to escape.
  line.Key<"number">().Plain(
      [&](std::string& o) { o.append(input.digits.begin(), input.digits.end()); });
  line.Key<"kind">().Plain([&](std::string& o) { o += layout.json_name; });
  line.Key<"grouped">().Plain(
      [&](std::string& o) { AppendGroupedNumber(o, layout, input.digits); });
  line.Key<"painted">().Plain([&](std::string& o) { o += PaintedNumber(input.digits); });
  const CheckDigitResult& result = decoded.Check();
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
  const std::span<const SharedGroup> groups = decoded.Groups();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const LayoutItem& item = layout.items[i];
    const std::string_view digits(input.digits.data() + item.digits.first - 1, item.digits.Width());
    AppendGroup(line, Group(*groups[i], item.kept_by != KeptBy::kNone), digits);
  }
  line.Close().Close().EndNumberLine();
}

void JsonWriter::AppendFault(std::string& out, const FaultyInput& fault) {
  AppendFaultJson(out, fault);
}

void JsonWriter::AppendCompletions(std::string& out, const CompletedLine& completed) {
  JsonLine line(out);
  line.Open().Place("pattern", completed.place, completed.given);
  const NumberInput& input = completed.input;
  // A digit missing or extra: the digits as given, eleven or thirteen.
  const bool slip = IsDigitSlip(completed);
  if (slip)
    line.Key<"pattern">().String(input.given_digits);
  else
    line.Key<"pattern">().String(std::string_view(input.digits.data(), input.digits.size()));
  // What the completions stand for: the digits that cannot be read, or the digit missing or
  // extra (the fault's name, as an error line would give it, and its message).
  line.Key<"completes">().String(slip ? FaultName(input) : "unknown_digits");
  if (slip) line.Key<"message">().String(FaultMessage(input));
  line.Key<"unknown_digits">().Number(input.unknown_count);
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
