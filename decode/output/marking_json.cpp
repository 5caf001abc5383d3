#include "decode/output/marking_json.h"

#include "checkdigit/number_kind.h"
#include "decode/output/json_text.h"
#include "decoding/layouts.h"

namespace trevo {

namespace {

using json = nlohmann::ordered_json;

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

// A number's object up to its closing brace: the keys a slip and a completion share.
void OpenNumberJson(std::string& out, const WagonDigits& digits, const ReferenceIndex& index) {
  const KindLayout& layout = LayoutOf(KindOf(digits));
  out += "{\"number\":";
  AppendJsonString(out, std::string_view(digits.data(), digits.size()));
  out += ",\"grouped\":";
  AppendJsonString(out, GroupedNumber(layout, digits));
  out += ",\"kind\":";
  AppendJsonString(out, layout.json_name);
  out += ",\"type\":";
  AppendJsonString(out, index.TypeLine(digits));
}

void AppendField(std::string& out, std::string_view key, std::string_view value) {
  out += ",\"";
  out += key;
  out += "\":";
  out += value;
}

// The object of a slip, keys in the order of the README's table.
void AppendSlipJson(std::string& out, const Slip& slip, const ReferenceIndex& index,
                    bool check_digit_only) {
  OpenNumberJson(out, slip.digits, index);
  AppendField(out, "change", slip.change == Slip::Change::kSwap ? "\"swap\"" : "\"digit\"");
  AppendField(out, "position", std::to_string(slip.position));
  out += ",\"description\":";
  AppendJsonString(out, ChangeText(slip));
  AppendField(out, "check_digit_only", check_digit_only ? "true" : "false");
  AppendField(out, "known", slip.known ? "true" : "false");
  AppendField(out, "same_kind", slip.same_kind ? "true" : "false");
  AppendField(out, "consistent", slip.consistent ? "true" : "false");
  out += '}';
}

}  // namespace

json LettersJson(const LetterMarking& letters, const LetterExplanation& explanation) {
  json meanings = json::array();
  for (const LetterMeaning& meaning : explanation.letters)
    meanings.push_back({{"letters", meaning.letters},
                        {"source", SourceName(meaning.source)},
                        {"meaning", meaning.meaning},
                        {"footnotes", meaning.footnotes}});
  return {{"written", letters.national.empty() ? letters.international
                                               : letters.international + "-" + letters.national},
          {"international", letters.international},
          {"national", letters.national.empty() ? json(nullptr) : json(letters.national)},
          {"coach", explanation.coach},
          {"units", explanation.units},
          {"explanation", std::move(meanings)}};
}

namespace {

// The painted keeper, and the register's entry for it: `register` is the list's date ("" for a
// list without one), null when no register was loaded; `in_register` whether the marking
// stands for the painted country; the entry's `name`, `status` and `registered_country`.
json KeeperJson(const KeeperMarking& keeper, const std::optional<KeeperFinding>& finding) {
  json object{{"marking", keeper.written},
              {"country", keeper.country->code},
              {"country_name", keeper.country->name},
              {"keeper", keeper.keeper}};
  const bool loaded = finding && finding->verdict != KeeperFinding::Verdict::kNoRegister;
  const KeeperEntry* entry = loaded ? finding->entry : nullptr;
  object["register"] = loaded ? json(finding->register_date) : json(nullptr);
  object["in_register"] = loaded ? json(!finding->Disagrees()) : json(nullptr);
  object["name"] = entry ? json(entry->name) : json(nullptr);
  object["status"] = entry ? json(StatusKey(entry->status)) : json(nullptr);
  object["registered_country"] = entry ? json(entry->country) : json(nullptr);
  return object;
}

}  // namespace

json PaintedJson(const PaintedView& painted) {
  const PaintedParts& parts = painted.parts;
  json object = json::object();
  object["letters"] = parts.letters && painted.letters
                          ? LettersJson(*parts.letters, *painted.letters)
                          : json(nullptr);
  object["keeper"] = parts.keeper ? KeeperJson(*parts.keeper, painted.keeper) : json(nullptr);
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

// A wrong number's line holds a dozen slips or more; writing them as text, their strings
// escaped as nlohmann escapes them, spares the tree nlohmann would build and walk for each.
void AppendSlipsJson(std::string& out, const RankedSlips& slips, const ReferenceIndex& index) {
  out += '[';
  AppendSlipJson(out, slips.check_digit_fix, index, true);
  for (const std::vector<Slip>* list : {&slips.ranked, &slips.left_out}) {
    for (const Slip& slip : *list) {
      out += ',';
      AppendSlipJson(out, slip, index, false);
    }
  }
  out += ']';
}

// Four unknown digits may fit a thousand numbers: as text, like the slips.
void AppendCompletionsJson(std::string& out, const CompletedLine& line, std::size_t shown) {
  out += '[';
  for (std::size_t i = 0; i < shown && i < line.completions.size(); ++i) {
    if (i > 0) out += ',';
    OpenNumberJson(out, line.completions[i].digits, line.index);
    out += '}';
  }
  out += ']';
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
