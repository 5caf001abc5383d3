/*
 * Turns lookup results into ordered JSON values: letter markings, painted parts, slips,
 * completions and code ranges. Each public function builds and returns its own value and shares no
 * state with the others; slips and completions both describe a number through NumberJson, so its
 * keys are the same in either list. Lists start as explicit arrays and absent parts become null,
 * so a reader of the JSON finds the same keys whatever was found.
 */
#include "decode/marking_json.h"

#include "decode/number_kinds.h"
#include "marking/number_kind.h"

namespace trevo {

namespace {

using json = nlohmann::ordered_json;

// Without a default case a compiler can warn when a new source has no name here; the return after
// the switch is reached only by a value outside the enumerators.
std::string_view SourceName(LetterMeaning::Source source) {
  switch (source) {
    case LetterMeaning::Source::kCategory: return "category";
    case LetterMeaning::Source::kSerial: return "serial";
    case LetterMeaning::Source::kIndex: return "index";
    case LetterMeaning::Source::kCompartments: return "compartments";
    case LetterMeaning::Source::kNational: return "national";
    case LetterMeaning::Source::kNotInTable: return "not_in_table";
  }
  return "";
}

json NumberJson(const WagonDigits& digits, const ReferenceIndex& index) {
  const NumberLayout& layout = LayoutOf(KindOf(digits));
  // Each inner pair starts with a string, which is what makes nlohmann::json build an object from
  // the braces and not an array. ordered_json keeps the keys in the order written.
  return {{"number", std::string(digits.begin(), digits.end())},
          {"grouped", GroupedNumber(layout, digits)},
          {"kind", layout.json_name},
          {"type", index.TypeLine(digits)}};
}

json SlipJson(const Slip& slip, const ReferenceIndex& index, bool check_digit_only) {
  // Starts from the keys of the number after the change and adds what the change was, so the
  // number's keys come first.
  json object = NumberJson(slip.digits, index);
  object["change"] = slip.change == Slip::Change::kSwap ? "swap" : "digit";
  object["position"] = slip.position;
  object["description"] = ChangeText(slip);
  object["check_digit_only"] = check_digit_only;
  object["known"] = slip.known;
  object["same_kind"] = slip.same_kind;
  object["consistent"] = slip.consistent;
  return object;
}

}  // namespace

json LettersJson(const LetterMarking& letters, const LetterExplanation& explanation) {
  // Made an array at once: a default json is null, and with no letters to explain it would stay
  // null instead of [].
  json meanings = json::array();
  for (const LetterMeaning& meaning : explanation.letters)
    meanings.push_back({{"letters", meaning.letters},
                        {"source", SourceName(meaning.source)},
                        {"meaning", meaning.meaning},
                        {"footnotes", meaning.footnotes}});
  // The written form joins both parts with a dash, so "Eas" and "x" give "Eas-x"; without a
  // national part it is the international one alone and "national" is null.
  return {{"written", letters.national.empty() ? letters.international
                                               : letters.international + "-" + letters.national},
          {"international", letters.international},
          {"national", letters.national.empty() ? json(nullptr) : json(letters.national)},
          {"coach", explanation.coach},
          {"units", explanation.units},
          {"explanation", std::move(meanings)}};
}

json PaintedJson(const PaintedView& painted) {
  const PaintedParts& parts = painted.parts;
  json object = json::object();
  // Both the parsed letters and their explanation are dereferenced, so both must be there; if
  // either is missing the key stays, with null.
  object["letters"] = parts.letters && painted.letters
                          ? LettersJson(*parts.letters, *painted.letters)
                          : json(nullptr);
  // A keeper must come with its country: the pointer is followed without a check.
  object["keeper"] = parts.keeper ? json{{"marking", parts.keeper->written},
                                         {"country", parts.keeper->country->code},
                                         {"country_name", parts.keeper->country->name},
                                         {"keeper", parts.keeper->keeper}}
                                  : json(nullptr);
  json marks = json::array();
  for (const InteroperabilityMark* mark : parts.marks)
    marks.push_back({{"mark", mark->mark}, {"meaning", mark->meaning}});
  object["marks"] = std::move(marks);
  json states = json::array();
  for (const Country* state : parts.authorising_states) states.push_back(state->code);
  object["authorised_in"] = std::move(states);
  json checks = json::array();
  for (const DigitCheck& check : painted.consistency.checks)
    checks.push_back({{"check", SubjectName(check.subject)},
                      {"digits", check.digits},
                      {"agrees", check.agrees},
                      {"text", check.text}});
  object["checks"] = std::move(checks);
  object["agrees"] = painted.consistency.Agrees();
  return object;
}

// The check digit fix comes first and is the only entry with check_digit_only true, so the list is
// never empty. The ranked slips and then the left out ones follow in their own order.
json SlipsJson(const RankedSlips& slips, const ReferenceIndex& index) {
  json list = json::array();
  list.push_back(SlipJson(slips.check_digit_fix, index, true));
  for (const Slip& slip : slips.ranked) list.push_back(SlipJson(slip, index, false));
  for (const Slip& slip : slips.left_out) list.push_back(SlipJson(slip, index, false));
  return list;
}

json CompletionsJson(const CompletedLine& line) {
  json list = json::array();
  // The types are looked up in the index that the completed line carries, so the caller passes
  // none.
  for (const Completion& completion : line.completions)
    list.push_back(NumberJson(completion.digits, line.index));
  return list;
}

json CodesJson(const CodeSearch& codes) {
  json list = json::array();
  for (const CodeRange& range : codes.ranges)
    list.push_back({{"from", CodeDigits(range.low)},
                    {"to", CodeDigits(range.high)},
                    {"marking", range.marking},
                    {"types", range.types},
                    {"extra_letters", range.extra_letters}});
  return list;
}

}  // namespace trevo
