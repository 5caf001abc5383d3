/*
 * Streams the parts of a decoded marking as JSON keys and values onto a JsonLine that the caller
 * owns. AppendLettersJson writes bare keys, so it needs an object already open; the other exported
 * functions each write one whole object or array, and so belong where a value is expected. Slips
 * and completions both start with OpenNumberJson, which leaves its object open for more keys. Keys
 * are written even where there is nothing to tell, with null or an empty array, so objects of one
 * kind have the same keys.
 */
#include "decode/output/marking_json.h"

#include "checkdigit/number_kind.h"
#include "decode/output/json_line.h"
#include "decoding/layouts.h"

namespace trevo {

namespace {

// The words returned here go into the output, so changing one changes what readers of the JSON
// must look for. A new enumerator needs its own case, or it falls through to the empty string.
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

// A number's object, still open: the keys a slip and a completion share.
void OpenNumberJson(JsonLine& line, const WagonDigits& digits, const ReferenceIndex& index) {
  // The kind is worked out from these digits, so a slip that turns the number into another kind is
  // grouped and named by its own kind, not by that of the number given.
  const KindLayout& layout = LayoutOf(KindOf(digits));
  line.Open()
      .Key<"number">()
      .String(std::string_view(digits.data(), digits.size()))
      .Key<"grouped">()
      .String(GroupedNumber(layout, digits))
      .Key<"kind">()
      .String(layout.json_name)
      .Key<"type">()
      .String(index.TypeLine(digits));
}

// The object of a slip, keys in the order of the README's table.
void AppendSlipJson(JsonLine& line, const Slip& slip, const ReferenceIndex& index,
                    bool check_digit_only) {
  // Leaves the object open on purpose: the Close at the end of the chain below is the one that
  // ends it.
  OpenNumberJson(line, slip.digits, index);
  // Two words only: a change that is not kSwap is written as "digit", so a new enumerator would be
  // too until it gets a word here.
  line.Key<"change">()
      .Plain([&](std::string& o) { o += slip.change == Slip::Change::kSwap ? "swap" : "digit"; })
      .Key<"position">()
      .Number(slip.position)
      .Key<"description">()
      .String(ChangeText(slip))
      .Key<"check_digit_only">()
      .Bool(check_digit_only)
      .Key<"known">()
      .Bool(slip.known)
      .Key<"same_kind">()
      .Bool(slip.same_kind)
      .Key<"consistent">()
      .Bool(slip.consistent)
      .Close();
}

}  // namespace

void AppendLettersJson(JsonLine& line, const LetterMarking& letters,
                       const LetterExplanation& explanation) {
  line.Key<"written">().String(WrittenLetters(letters));
  line.Key<"international">().String(letters.international);
  // Without national letters the value is null, not an empty string.
  line.Key<"national">();
  if (letters.national.empty())
    line.Null();
  else
    line.String(letters.national);
  line.Key<"coach">().Bool(explanation.coach).Key<"units">().Bool(explanation.units);
  line.Key<"explanation">().OpenArray();
  for (const LetterMeaning& meaning : explanation.letters) {
    line.Open()
        .Key<"letters">()
        .String(meaning.letters)
        .Key<"source">()
        .String(SourceName(meaning.source))
        .Key<"meaning">()
        .String(meaning.meaning)
        .Key<"footnotes">()
        .Strings(meaning.footnotes)
        .Close();
  }
  // Ends the "explanation" array only. The object the keys went into stays open, and
  // MarkingJsonWriter relies on that to add its codes to it.
  line.Close();
}

namespace {

// A text, or null where there is none.
void AppendTextOrNull(JsonLine& line, bool given, std::string_view text) {
  // `text` is evaluated by the caller even when `given` is false, so callers must guard their own
  // pointers, as AppendKeeperJson does with its conditional expressions. A text that is given but
  // empty is still a string, not null.
  if (given)
    line.String(text);
  else
    line.Null();
}

// The painted keeper, and the register's entry for it: `register` is the list's date ("" for a
// list without one), null when no register was loaded; `in_register` whether the marking
// stands for the painted country; the entry's `name`, `status` and `registered_country`.
void AppendKeeperJson(JsonLine& line, const KeeperMarking& keeper,
                      const std::optional<KeeperFinding>& finding) {
  // The country is dereferenced without a test, so a painted keeper must have one by the time it
  // gets here.
  line.Open()
      .Key<"marking">()
      .String(keeper.written)
      .Key<"country">()
      .String(keeper.country->code)
      .Key<"country_name">()
      .String(keeper.country->name)
      .Key<"keeper">()
      .String(keeper.keeper);
  // A finding can be there and still say that no register was loaded, so both are tested. Not
  // loaded: all five register keys are null. Loaded without an entry: "register" and "in_register"
  // have values and the other three are null. Loaded with an entry: all five are filled.
  const bool loaded = finding && finding->verdict != KeeperFinding::Verdict::kNoRegister;
  const KeeperEntry* entry = loaded ? finding->entry : nullptr;
  line.Key<"register">();
  AppendTextOrNull(line, loaded, loaded ? std::string_view(finding->register_date) : "");
  line.Key<"in_register">();
  if (loaded)
    line.Bool(!finding->Disagrees());
  else
    line.Null();
  line.Key<"name">();
  AppendTextOrNull(line, entry != nullptr, entry ? std::string_view(entry->name) : "");
  line.Key<"status">();
  AppendTextOrNull(line, entry != nullptr, entry ? StatusKey(entry->status) : "");
  line.Key<"registered_country">();
  AppendTextOrNull(line, entry != nullptr, entry ? std::string_view(entry->country) : "");
  line.Close();
}

}  // namespace

void AppendPaintedJson(JsonLine& line, const PaintedView& painted) {
  const PaintedParts& parts = painted.parts;
  line.Open().Key<"letters">();
  // The marking and its explanation are optional separately and AppendLettersJson needs both, so
  // null is written when either is absent.
  if (parts.letters && painted.letters) {
    line.Open();
    AppendLettersJson(line, *parts.letters, *painted.letters);
    line.Close();
  } else {
    line.Null();
  }
  line.Key<"keeper">();
  if (parts.keeper)
    AppendKeeperJson(line, *parts.keeper, painted.keeper);
  else
    line.Null();
  line.Key<"marks">().OpenArray();
  for (const InteroperabilityMark* mark : parts.marks)
    line.Open().Key<"mark">().String(mark->mark).Key<"meaning">().String(mark->meaning).Close();
  line.Close();
  line.Key<"authorised_in">().OpenArray();
  for (const Country* state : parts.authorising_states) line.String(state->code);
  line.Close();
  line.Key<"checks">().OpenArray();
  // Checks are listed whether they agree or not, also the agreeing check of the kind that
  // AppendPaintedText may skip.
  for (const DigitCheck& check : painted.consistency.checks) {
    line.Open()
        .Key<"check">()
        .String(SubjectName(check.subject))
        .Key<"digits">()
        .String(check.digits)
        .Key<"agrees">()
        .Bool(check.agrees)
        .Key<"text">()
        .String(check.text)
        .Close();
  }
  line.Close();
  // Written even when "checks" is empty, so only that array tells whether anything was compared.
  line.Key<"agrees">().Bool(painted.consistency.Agrees()).Close();
}

void AppendSlipsJson(JsonLine& line, const RankedSlips& slips, const ReferenceIndex& index) {
  line.OpenArray();
  AppendSlipJson(line, slips.check_digit_fix, index, true);
  // The left-out slips share the array with the ranked ones and no limit applies: 12 ranked and 3
  // left out make 16 objects with the fix in front.
  for (const std::vector<Slip>* list : {&slips.ranked, &slips.left_out})
    for (const Slip& slip : *list) AppendSlipJson(line, slip, index, false);
  line.Close();
}

void AppendCompletionsJson(JsonLine& line, const CompletedLine& completed, std::size_t shown) {
  line.OpenArray();
  // `shown` may exceed the number of completions: 20 asked of a list of 3 gives 3 objects, and an
  // empty list gives an empty array.
  for (std::size_t i = 0; i < shown && i < completed.completions.size(); ++i) {
    OpenNumberJson(line, completed.completions[i].digits, completed.index);
    line.Close();
  }
  line.Close();
}

void AppendCodesJson(JsonLine& line, const CodeSearch& codes) {
  line.OpenArray();
  for (const CodeRange& range : codes.ranges) {
    // Both ends are written even for a range of one code, where "from" and "to" are the same.
    line.Open()
        .Key<"from">()
        .String(CodeDigits(range.low))
        .Key<"to">()
        .String(CodeDigits(range.high))
        .Key<"marking">()
        .String(range.marking)
        .Key<"types">()
        .String(range.types)
        .Key<"extra_letters">()
        .Number(range.extra_letters)
        .Close();
  }
  line.Close();
}

}  // namespace trevo
