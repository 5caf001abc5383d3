#include "decode/json_report.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "decode/json_text.h"
#include "decode/marking_json.h"
#include "decode/number_columns.h"
#include "decode/painted_number.h"
#include "decode/train_summary.h"

namespace trevo {

namespace {

using json = nlohmann::ordered_json;

// A line that shows no value has the meaning "", as the screen shows it: whether the data
// knows the group is the group's "known".
void AppendLineObject(std::string& out, const ItemLine& line) {
  out += R"({"key":)";
  AppendJsonString(out, ColumnOfLine(line));
  out += R"(,"label":)";
  AppendJsonString(out, PlainLabel(line.label));
  out += R"(,"meaning":)";
  AppendJsonString(out, MeaningOf(line));
  if (!line.series_field.empty()) {
    out += R"(,"field":)";
    AppendJsonString(out, line.series_field);
  }
  out += '}';
}

// The key of a group: that of its first line, "series" for a series sheet.
std::string_view GroupKey(const DecodedItem& item) {
  if (item.lines.empty()) return "";
  const ItemLine first = item.lines.front().Line();
  if (!first.series_field.empty() || first.id == "series") return "series";
  return ColumnOfLine(first);
}

// Which of the kept objects a place's number goes into.
std::size_t ShapeOf(const InputPlace& place) {
  if (place.from == InputPlace::From::kArgument) return 1;
  return place.file.empty() ? 0 : 2;
}

json Where(InputPlace place, std::string_view given) {
  json object = json::object();
  // An ordered object is a vector of pairs with constant keys, which it copies whenever it
  // grows.
  object.get_ref<json::object_t&>().reserve(12);
  if (!place.file.empty()) object["file"] = std::string(place.file);
  object[place.from == InputPlace::From::kLine ? "line" : "argument"] = place.number;
  object["input"] = std::string(given);
  return object;
}

// U+0085, U+2028 and U+2029 are line ends to some readers of JSON Lines (and to JavaScript
// before ES2019): an input that holds one is written with it escaped, so that its object
// stays one line for every reader. Outside strings JSON has no bytes above ASCII; a number's
// own line holds no input that could carry one.
void EscapeLineEnds(std::string& out, std::size_t from) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEscapes = {{
      {"\xC2\x85", "\\u0085"},
      {"\xE2\x80\xA8", "\\u2028"},
      {"\xE2\x80\xA9", "\\u2029"},
  }};
  for (const auto& [raw, escaped] : kEscapes)
    for (std::size_t at = from; (at = out.find(raw, at)) != std::string::npos; at += escaped.size())
      out.replace(at, raw.size(), escaped);
}

// One line of JSON Lines: invalid UTF-8 in an input is replaced, never passed on, and what
// would end the line for some readers is escaped.
void AppendLine(std::string& out, const json& object) {
  const std::size_t from = out.size();
  out += object.dump(-1, ' ', false, json::error_handler_t::replace);
  out += '\n';
  EscapeLineEnds(out, from);
}

// An input cut at the longest a number line can be, back to the start of a character.
std::string_view CutInput(std::string_view given) {
  std::size_t size = kLongestNumberLine;
  while (size > 0 && (static_cast<unsigned char>(given[size]) & 0xC0) == 0x80) --size;
  return given.substr(0, size);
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

const std::string& JsonReport::Group(const DecodedItem& item) {
  // An item made for one number alone is not kept: its address may come again for another.
  if (!item.kept) return unkept_group_ = GroupText(item);
  auto [at, made] = groups_.try_emplace(&item);
  if (made) {
    at->second = GroupText(item);
    groups_bytes_ += at->second.capacity() + sizeof *at;
  }
  return at->second;
}

// The object of a number, kept from number to number: each value is put into the place of the
// last one, so that no number builds and tears down a tree of its own.
struct JsonReport::NumberObject {
  explicit NumberObject(const InputPlace& shape) {
    object = Where(shape, "");
    object["number"] = "";
    object["kind"] = "";
    object["grouped"] = "";
    object["painted"] = "";
    object["check_digit"] = {{"given", nullptr}, {"computed", 0},
                             {"valid", false},   {"terms", std::array<int, 11>{}},
                             {"sum", 0},         {"total", 0}};
    object["suggestions"] = json::array();
    object["more_suggestions"] = std::size_t{0};
    object["groups"] = json::array();
    // Taken once the object has all its keys: no later insertion moves the values.
    if (!shape.file.empty()) file = &object["file"].get_ref<std::string&>();
    place = &object[shape.from == InputPlace::From::kLine ? "line" : "argument"];
    input = &object["input"].get_ref<std::string&>();
    number = &object["number"].get_ref<std::string&>();
    kind = &object["kind"].get_ref<std::string&>();
    grouped = &object["grouped"].get_ref<std::string&>();
    painted = &object["painted"].get_ref<std::string&>();
    json& check = object["check_digit"];
    given = &check["given"];
    computed = &check["computed"];
    valid = &check["valid"];
    for (std::size_t i = 0; i < terms.size(); ++i) terms[i] = &check["terms"][i];
    sum = &check["sum"];
    total = &check["total"];
    more = &object["more_suggestions"];
  }

  json object;
  std::string* file = nullptr;
  json* place;
  std::string* input;
  std::string* number;
  std::string* kind;
  std::string* grouped;
  std::string* painted;
  json* given;
  json* computed;
  json* valid;
  std::array<json*, 11> terms{};
  json* sum;
  json* total;
  json* more;
};

JsonReport::JsonReport() = default;
JsonReport::~JsonReport() = default;

// The groups repeat from number to number: each is written by nlohmann once, and the object of a
// number is written with an empty "groups" last, into which they are put. The line is the one
// nlohmann would write for the whole object, at a fraction of the cost.
void JsonReport::AppendNumber(std::string& out, const DecodedNumber& number) {
  const InputPlace place = number.place;
  const NumberInput& input = number.input;
  const NumberLayout& layout = number.layout;
  std::unique_ptr<NumberObject>& kept = objects_[ShapeOf(place)];
  if (!kept) kept = std::make_unique<NumberObject>(place);
  NumberObject& o = *kept;
  if (o.file != nullptr) o.file->assign(place.file);
  *o.place = place.number;
  o.input->assign(number.given);
  o.number->assign(input.digits.begin(), input.digits.end());
  o.kind->assign(layout.json_name);
  o.grouped->clear();
  AppendGroupedNumber(*o.grouped, layout, input.digits);
  *o.painted = PaintedNumber(input.digits);

  const CheckDigitResult& result = number.check_digit;
  *o.given = input.check_digit_given ? json(input.digits[11] - '0') : json(nullptr);
  *o.computed = result.correct_digit;
  *o.valid = result.valid;
  for (std::size_t i = 0; i < o.terms.size(); ++i) *o.terms[i] = result.terms[i];
  *o.sum = result.sum;
  *o.total = result.total;
  // JSON has every slip.
  *o.more = 0;

  // The slips go where the object has its empty "suggestions": no string of the object holds
  // that text unescaped, so its first place is the key's.
  const std::size_t start = out.size();
  out += o.object.dump(-1, ' ', false, json::error_handler_t::replace);
  if (number.slips != nullptr) {
    constexpr std::string_view kNoSlips = R"("suggestions":[])";
    const std::size_t at = out.find(kNoSlips, start) + kNoSlips.size() - 2;
    std::string slips;
    AppendSlipsJson(slips, *number.slips, *number.index);
    out.replace(at, 2, slips);
  }
  constexpr std::string_view kEmptyLast = "\"groups\":[]}";
  out.resize(out.size() - kEmptyLast.size());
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
    const DigitSpan span = layout.item_digits[i];
    const std::string_view digits(input.digits.data() + span.first - 1,
                                  static_cast<std::size_t>(span.last - span.first + 1));
    AppendGroup(out, Group(*number.items[i]), digits);
  }
  out += "]}\n";
}

void JsonReport::AppendFault(std::string& out, const FaultyInput& fault) {
  // A line over the limit is known only as far as it: what is echoed says it was cut.
  const bool cut = fault.given.size() > kLongestNumberLine;
  json object = Where(fault.place, cut ? CutInput(fault.given) : fault.given);
  if (cut) object["input_cut"] = true;
  object["error"] = {{"fault", FaultName(fault.input)}, {"message", FaultMessage(fault.input)}};
  AppendLine(out, object);
}

bool JsonReport::AppendCompletions(std::string& out, const CompletedLine& line) {
  json object = Where(line.place, line.given);
  const WagonDigits& pattern = line.input.digits;
  object["pattern"] = std::string(pattern.begin(), pattern.end());
  object["unknown_digits"] = line.input.unknown_count;
  if (!line.painted.Empty()) object["marking"] = PaintedJson(line.painted);
  object["count"] = line.completions.size();
  object["completions"] = CompletionsJson(line);
  AppendLine(out, object);
  return true;
}

void JsonReport::AppendMarking(std::string& out, const MarkingAnswer& answer) {
  json object = Where(answer.place, answer.given);
  object.update(LettersJson(answer.letters, answer.explanation));
  object["exact"] = answer.codes.exact;
  object["codes"] = CodesJson(answer.codes);
  AppendLine(out, object);
}

std::string JsonReport::Finish(std::string& out, const TrainSummary* summary) {
  if (summary == nullptr) return "";
  out += SummaryJson(*summary);
  out += '\n';
  return "";
}

}  // namespace trevo
