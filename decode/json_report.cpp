#include "decode/json_report.h"

#include <array>
#include <memory>
#include <vector>

#include "decode/marking_json.h"

namespace trevo {

namespace {

using json = nlohmann::ordered_json;

// A line that shows no value has the meaning "", as the screen shows it: whether the data
// knows the group is the group's "known".
json LineObject(const ItemLine& line) {
  json object = {{"label", PlainLabel(line.label)}, {"meaning", MeaningOf(line)}};
  if (!line.series_field.empty()) object["field"] = line.series_field;
  return object;
}

json Where(InputPlace place, std::string_view given) {
  json object = json::object();
  // An ordered object is a vector of pairs with constant keys, which it copies whenever it
  // grows.
  object.get_ref<json::object_t&>().reserve(10);
  object[place.from == InputPlace::From::kLine ? "line" : "argument"] = place.number;
  object["input"] = std::string(given);
  return object;
}

// One line of JSON Lines: invalid UTF-8 in an input is replaced, never passed on.
void AppendLine(std::string& out, const json& object) {
  out += object.dump(-1, ' ', false, json::error_handler_t::replace);
  out += '\n';
}

}  // namespace

const std::string& JsonReport::Group(const DecodedItem& item) {
  auto [at, made] = groups_.try_emplace(&item);
  if (!made) return at->second;
  json group;
  group["digits"] = item.digits;
  group["known"] = item.known;
  json lines = json::array();
  for (const DecodedLine& line : item.lines) lines.push_back(LineObject(line.Line()));
  group["lines"] = std::move(lines);
  at->second = group.dump(-1, ' ', false, json::error_handler_t::replace);
  return at->second;
}

// The object of a number, kept from number to number: each value is put into the place of the
// last one, so that no number builds and tears down a tree of its own.
struct JsonReport::NumberObject {
  explicit NumberObject(InputPlace::From from) {
    object = Where({from, 0}, "");
    object["number"] = "";
    object["kind"] = "";
    object["grouped"] = "";
    object["check_digit"] = {{"given", nullptr}, {"computed", 0},
                             {"valid", false},   {"terms", std::array<int, 11>{}},
                             {"sum", 0},         {"total", 0}};
    object["suggestions"] = json::array();
    object["more_suggestions"] = std::size_t{0};
    object["groups"] = json::array();
    // Taken once the object has all its keys: no later insertion moves the values.
    place = &object[from == InputPlace::From::kLine ? "line" : "argument"];
    input = &object["input"].get_ref<std::string&>();
    number = &object["number"].get_ref<std::string&>();
    kind = &object["kind"].get_ref<std::string&>();
    grouped = &object["grouped"].get_ref<std::string&>();
    json& check = object["check_digit"];
    given = &check["given"];
    computed = &check["computed"];
    valid = &check["valid"];
    for (std::size_t i = 0; i < terms.size(); ++i) terms[i] = &check["terms"][i];
    sum = &check["sum"];
    total = &check["total"];
    suggestions = &object["suggestions"];
    more = &object["more_suggestions"];
  }

  json object;
  json* place;
  std::string* input;
  std::string* number;
  std::string* kind;
  std::string* grouped;
  json* given;
  json* computed;
  json* valid;
  std::array<json*, 11> terms{};
  json* sum;
  json* total;
  json* suggestions;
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
  std::unique_ptr<NumberObject>& kept = objects_[static_cast<std::size_t>(place.from)];
  if (!kept) kept = std::make_unique<NumberObject>(place.from);
  NumberObject& o = *kept;
  *o.place = place.number;
  o.input->assign(number.given);
  o.number->assign(input.digits.begin(), input.digits.end());
  o.kind->assign(layout.json_name);
  o.grouped->clear();
  AppendGroupedNumber(*o.grouped, layout, input.digits);

  const CheckDigitResult& result = number.check_digit;
  *o.given = input.check_digit_given ? json(input.digits[11] - '0') : json(nullptr);
  *o.computed = result.correct_digit;
  *o.valid = result.valid;
  for (std::size_t i = 0; i < o.terms.size(); ++i) *o.terms[i] = result.terms[i];
  *o.sum = result.sum;
  *o.total = result.total;
  if (number.slips != nullptr)
    *o.suggestions = SlipsJson(*number.slips, *number.index);
  else if (!o.suggestions->empty())
    *o.suggestions = json::array();
  // JSON has every slip.
  *o.more = 0;

  out += o.object.dump(-1, ' ', false, json::error_handler_t::replace);
  constexpr std::string_view kEmptyLast = "\"groups\":[]}";
  out.resize(out.size() - kEmptyLast.size());
  // What was painted stands before the groups, only where something was.
  if (!number.painted.Empty()) {
    out += "\"marking\":";
    out += PaintedJson(number.painted).dump(-1, ' ', false, json::error_handler_t::replace);
    out += ',';
  }
  out += "\"groups\":[";
  bool first = true;
  for (const DecodedItem* item : number.Items()) {
    if (!first) out += ',';
    first = false;
    out += Group(*item);
  }
  out += "]}\n";
}

void JsonReport::AppendCompletions(std::string& out, const CompletedLine& line) {
  json object = Where(line.place, line.given);
  const WagonDigits& pattern = line.input.digits;
  object["pattern"] = std::string(pattern.begin(), pattern.end());
  object["unknown_digits"] = line.input.unknown_count;
  if (!line.painted.Empty()) object["marking"] = PaintedJson(line.painted);
  object["count"] = line.completions.size();
  object["completions"] = CompletionsJson(line);
  AppendLine(out, object);
}

void JsonReport::AppendMarking(std::string& out, const MarkingAnswer& answer) {
  json object = Where(answer.place, answer.given);
  object.update(LettersJson(answer.letters, answer.explanation));
  object["exact"] = answer.codes.exact;
  object["codes"] = CodesJson(answer.codes);
  AppendLine(out, object);
}

void JsonReport::AppendFault(std::string& out, InputPlace place, std::string_view given,
                             const NumberInput& input) {
  json object = Where(place, given);
  object["error"] = {{"fault", FaultName(input)}, {"message", FaultMessage(input)}};
  AppendLine(out, object);
}

}  // namespace trevo
