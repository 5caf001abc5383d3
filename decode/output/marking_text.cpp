/*
 * Appends a decoded marking to the caller's string as lines of Polish text. AppendLabelled makes a
 * line of label and value, and AppendNumber the start of an indented line for one number.
 * AppendLettersText serves both a marking painted beside a number and a marking asked about alone.
 * Colour codes are written only when the style asks for them. Slips, completions and code ranges
 * are cut at their kMost limits unless style.all is set, and AppendMore then tells how many were
 * held back.
 */
#include "decode/output/marking_text.h"

#include "checkdigit/number_kind.h"
#include "decode/output/others_count.h"
#include "decoding/decoded_line.h"
#include "decoding/layouts.h"

namespace trevo {

namespace {

// These are views, so the codes behind them must last as long as text is written.
const std::string_view kBold = ColourCode(kWhite);
const std::string_view kDisagrees = ColourCode(kLightRed);
const std::string_view kAgrees = ColourCode(kLightGreen);
constexpr std::string_view kIndent = "     ";
constexpr std::string_view kNoteIndent = "         ";

// The reset comes straight after the text, so the colour cannot run on into whatever the caller
// appends next.
void AppendIn(std::string& out, std::string_view code, std::string_view text, TextStyle style) {
  if (style.coloured) out += code;
  out += text;
  if (style.coloured) out += kColourReset;
}

// Only the value is coloured, not the label. The line is ended here, so callers add no newline of
// their own.
void AppendLabelled(std::string& out, std::string_view label, std::string_view value,
                    TextStyle style, std::string_view colour = ColourCode(kWhite)) {
  out += " ■ ";
  out += label;
  out += ": ";
  AppendIn(out, colour, value, style);
  out += '\n';
}

// Letters that are not in the table get a text naming the category, which is why the caller passes
// it in; `meaning.meaning` is then ignored.
std::string MeaningText(const LetterMeaning& meaning, char category) {
  if (meaning.source == LetterMeaning::Source::kNotInTable)
    return std::string("nie ma w tabeli kategorii ") + category;
  return meaning.meaning;
}

// The number as its screen's mask groups it, in bold on a terminal.
void AppendNumber(std::string& out, const WagonDigits& digits, TextStyle style) {
  // The line is left unfinished: the callers add the change or the type, and then the newline.
  out += kIndent;
  if (style.coloured) out += kBold;
  AppendGroupedNumber(out, LayoutOf(KindOf(digits)), digits);
  if (style.coloured) out += kColourReset;
}

// Zero writes nothing, so callers pass the difference between found and shown untested. It is
// unsigned and would wrap if more were shown than found; taking the smaller of the size and the
// limit prevents that.
void AppendMore(std::string& out, std::size_t more) {
  if (more > 0) out += std::string(kIndent) + OthersText(static_cast<long long>(more)) + "\n";
}

// A wrong number has a dozen slips or more: each appended piece by piece.
void AppendSlip(std::string& out, const Slip& slip, const ReferenceIndex& index, bool fix,
                TextStyle style) {
  AppendNumber(out, slip.digits, style);
  out += "  ";
  AppendChangeText(out, slip);
  if (fix) out += " (tylko cyfra samokontroli)";
  // The separator is written before it is known whether a type follows. If AppendTypeLine adds
  // nothing, `out` is longer by just the two characters of "; " and is cut back: with 40 bytes
  // before, a size of 42 means no type, and it returns to 40.
  const std::size_t before_type = out.size();
  out += "; ";
  index.AppendTypeLine(out, slip.digits);
  if (out.size() == before_type + 2) out.resize(before_type);
  // These notes are independent of each other, so one slip can carry all three.
  if (!slip.same_kind) out += " (inny rodzaj pojazdu)";
  if (!slip.known) out += " (nie wszystkie grupy są w bazie)";
  if (!slip.consistent) out += " (niezgodny z oznaczeniami)";
  out += '\n';
}

}  // namespace

std::string KeeperText(const PaintedView& painted) {
  // Dereferenced at once, so this may be called only when a keeper was painted; AppendPaintedText
  // tests that first.
  const KeeperMarking& keeper = *painted.parts.keeper;
  const std::string country = " (" + std::string(keeper.country->name) + ")";
  if (!painted.keeper || painted.keeper->verdict == KeeperFinding::Verdict::kNoRegister)
    return keeper.written + country +
           "; nie wczytano wykazu oznaczeń dysponentów, sprawdzono tylko kraj";
  const KeeperEntry* entry = painted.keeper->entry;
  // A register was loaded but gave no entry. This text does not say so; a disagreeing check of the
  // keeper has its own line in AppendPaintedText.
  if (entry == nullptr) return keeper.written + country;
  // With an entry, its name, status and list take the place of the painted country, and an entry
  // without a name is shown as "(bez nazwy)".
  return keeper.written + " — " + (entry->name.empty() ? "(bez nazwy)" : entry->name) + ", " +
         StatusText(entry->status, entry->status_written) + " (" + ListText(*painted.keeper) + ")";
}

void AppendLettersText(std::string& out, const LetterMarking& letters,
                       const LetterExplanation& explanation, TextStyle style) {
  AppendLabelled(out, "Oznaczenie literowe",
                 WrittenLetters(letters) + (explanation.coach ? " (wagon pasażerski)" : ""), style);
  // The first international letter is used as the category, so a marking passed here must have at
  // least one.
  const char category = letters.international[0];
  for (const LetterMeaning& meaning : explanation.letters) {
    out += kIndent;
    AppendIn(out, kBold, meaning.letters, style);
    out += ": " + MeaningText(meaning, category) + "\n";
    for (const std::string& note : meaning.footnotes)
      out += std::string(kNoteIndent) + "przypis " + note + "\n";
  }
}

void AppendPaintedText(std::string& out, const PaintedView& painted, TextStyle style) {
  const PaintedParts& parts = painted.parts;
  if (parts.letters && painted.letters)
    AppendLettersText(out, *parts.letters, *painted.letters, style);
  if (parts.keeper) AppendLabelled(out, "Dysponent", KeeperText(painted), style);
  for (const InteroperabilityMark* mark : parts.marks)
    AppendLabelled(out, "Znak " + std::string(mark->mark), mark->meaning, style);
  if (!parts.authorising_states.empty()) {
    std::string states;
    for (const Country* state : parts.authorising_states) {
      if (!states.empty()) states += ", ";
      states += std::string(state->code) + " (" + std::string(state->name) + ")";
    }
    AppendLabelled(out, "Dopuszczony tylko w", states, style);
  }
  // Agreements are collected and written as one line after the loop, while each disagreement is
  // written as it is met. Disagreements therefore come first, whatever the order of the checks.
  std::string agreed;
  for (const DigitCheck& check : painted.consistency.checks) {
    if (check.agrees) {
      // The kind of a marking goes without saying once its letters are checked.
      if (check.subject == DigitCheck::Subject::kKind && painted.consistency.checks.size() > 1)
        continue;
      if (!agreed.empty()) agreed += ", ";
      // A hyphen in the digits means a span and selects the plural: "5" gives " (cyfra 5)" and
      // "5-8" gives " (cyfry 5-8)".
      agreed += check.text +
                (check.digits.find('-') == std::string::npos ? " (cyfra " : " (cyfry ") +
                check.digits + ")";
    } else {
      // The keeper is compared with the register and not with the digits, so its disagreement has
      // a label of its own.
      AppendLabelled(out,
                     check.subject == DigitCheck::Subject::kKeeper ? "Niezgodne z wykazem"
                                                                   : "Niezgodne z cyframi",
                     check.text, style, kDisagrees);
    }
  }
  if (!agreed.empty()) AppendLabelled(out, "Zgodne z cyframi", agreed, style, kAgrees);
}

void AppendSlipsText(std::string& out, const RankedSlips& slips, const ReferenceIndex& index,
                     TextStyle style) {
  out += " ■ Może chodziło o:\n";
  AppendSlip(out, slips.check_digit_fix, index, true, style);
  // The limit covers the ranked slips only, as the check digit's fix is already written. With 14
  // ranked slips, 10 follow the fix and AppendMore gets 4; with style.all, all 14 follow and it
  // gets 0.
  const std::size_t shown =
      style.all ? slips.ranked.size() : std::min(slips.ranked.size(), kMostSuggestions);
  for (std::size_t i = 0; i < shown; ++i) AppendSlip(out, slips.ranked[i], index, false, style);
  AppendMore(out, slips.ranked.size() - shown);
  // Only counted here, even with style.all; AppendSlipsJson writes these slips in full.
  if (!slips.left_out.empty())
    out += std::string(kIndent) +
           "(pominięto niezgodne z oznaczeniami: " + std::to_string(slips.left_out.size()) + ")\n";
}

void AppendCompletionsText(std::string& out, const CompletedLine& line, TextStyle style) {
  const std::vector<Completion>& found = line.completions;
  // Decides between two cases: a digit missing or extra, explained by the fault's message, or
  // digits that could not be read, explained by their count. The label of the results follows the
  // same choice.
  const bool slip = IsDigitSlip(line);
  AppendIn(out, kBold, line.given, style);
  if (slip)
    out += "  (" + FaultMessage(line.input) + ")\n";
  else
    out += "  (nieczytelne cyfry: " + std::to_string(line.input.unknown_count) + ")\n";
  // Done before the early return below, so what was painted is shown even when no number fits.
  AppendPaintedText(out, line.painted, style);
  // A digit missing or extra: the numbers it may be, likeliest first.
  const std::string_view label = slip ? "Możliwe numery" : "Pasujące numery";
  if (found.empty()) {
    AppendLabelled(out, label,
                   "brak (żaden nie ma poprawnej cyfry samokontroli, wszystkich grup w bazie i "
                   "oznaczeń zgodnych z cyframi)",
                   style);
    return;
  }
  // The full count, not the number of lines that follow: for 35 found, this says 35, then 20 are
  // listed and AppendMore gets 15.
  AppendLabelled(out, label, std::to_string(found.size()), style);
  const std::size_t shown = style.all ? found.size() : std::min(found.size(), kMostCompletions);
  for (std::size_t i = 0; i < shown; ++i) {
    AppendNumber(out, found[i].digits, style);
    const std::string type = line.index.TypeLine(found[i].digits);
    if (!type.empty()) out += "  " + type;
    out += '\n';
  }
  AppendMore(out, found.size() - shown);
}

void AppendMarkingText(std::string& out, const MarkingAnswer& answer, TextStyle style) {
  AppendIn(out, kBold, answer.given, style);
  out += '\n';
  AppendLettersText(out, answer.letters, answer.explanation, style);
  // The codes of a coach do not follow from its letters, so this returns before answer.codes is
  // read. The line about national letters is skipped as well.
  if (answer.coach) {
    AppendLabelled(out, "Kody", "cyfry 5-8 wagonu pasażerskiego nie wynikają z jego liter", style);
    return;
  }
  const std::string& searched = answer.letters.international;
  if (!answer.letters.national.empty())
    AppendLabelled(out, "Litery krajowe",
                   "-" + answer.letters.national + " pominięte w wyszukiwaniu", style);
  const CodeSearch& codes = answer.codes;
  if (codes.ranges.empty()) {
    AppendLabelled(out, "Kody", "żaden kod w bazie nie ma liter " + searched, style);
    return;
  }
  const std::string ranges = "zakresy: " + std::to_string(codes.ranges.size());
  // Without an exact match, the label says that the ranges have other letters too and that those
  // with the fewest come first. Nothing is sorted here, so codes.ranges must arrive in that order.
  if (codes.exact)
    AppendLabelled(out, "Kody cyfr 5-8 o oznaczeniu " + searched, ranges, style);
  else
    AppendLabelled(out, "Kody cyfr 5-8 z literami " + searched + " i innymi",
                   ranges +
                       " (żaden kod nie ma dokładnie tych liter; najmniej dodatkowych "
                       "najpierw)",
                   style);
  const std::size_t shown =
      style.all ? codes.ranges.size() : std::min(codes.ranges.size(), kMostCodeRanges);
  for (std::size_t i = 0; i < shown; ++i) {
    const CodeRange& range = codes.ranges[i];
    out += kIndent;
    std::string span = CodeDigits(range.low);
    // A range whose ends are equal is written as one code, without a hyphen.
    if (range.high != range.low) span += "-" + CodeDigits(range.high);
    AppendIn(out, kBold, span, style);
    out += "  " + range.marking;
    if (range.extra_letters > 0) out += " (+" + std::to_string(range.extra_letters) + ")";
    out += "  " + range.types + "\n";
  }
  AppendMore(out, codes.ranges.size() - shown);
}

}  // namespace trevo
