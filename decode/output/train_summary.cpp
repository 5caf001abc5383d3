/*
 * Counts inputs by verdict as they are added, then writes the counts as a text table or as one
 * JSON object. Both Add overloads sort an input into one outcome through CountedAs; the one that
 * also gets a number passes the right ones to TallyRight, which fills maps keyed by code. Counts
 * go on rising after the places kept with them stop growing, so the two may differ. The output
 * functions change nothing in the summary and get their tallies as newly sorted vectors.
 */
#include "decode/output/train_summary.h"

#include <algorithm>

#include "console/printable_text.h"
#include "decode/output/json_line.h"
#include "decode/output/number_columns.h"
#include "decode/output/others_count.h"

namespace trevo {

namespace {

// The count rises even when the list is full: after 103 inputs it is 103 beside 100 places, and
// AppendCount words the other 3 from the difference.
void Keep(PlacedCount& counted, const InputPlace& place) {
  ++counted.count;
  if (counted.places.size() < TrainSummary::kPlacesKept)
    counted.places.push_back({place.from, place.number, std::string(place.file)});
}

// A category as the data gives it, "E - węglarka zwykła; s lub ss, zwykle 4 osie": the letter
// and its name before the first ";". A coach's kind or class ("miejsca 1 klasy") has no letter:
// its name is its code.
struct Category {
  // All three are views into the cell given to CategoryOf, so they last no longer than it does;
  // Count copies them when it makes an entry.
  std::string_view code;
  std::string_view name;
  std::string_view label;
};

// For "E - węglarka zwykła; s lub ss" the label is "E - węglarka zwykła", the code "E" and the
// name "węglarka zwykła". A cell without ";" is its own label, since find then gives npos and
// substr takes it whole.
Category CategoryOf(std::string_view cell) {
  const std::string_view label = cell.substr(0, cell.find(';'));
  const std::size_t dash = label.find(" - ");
  const std::string_view letter = label.substr(0, dash);
  // The test for an empty letter is needed because all_of is true of an empty range: a label
  // starting with " - " would otherwise get an empty code. The test for capitals keeps whole a
  // label that merely has a dash between words.
  const bool lettered =
      dash != std::string_view::npos && !letter.empty() &&
      std::all_of(letter.begin(), letter.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!lettered) return {label, label, label};
  // The 3 steps over the " - " itself.
  return {letter, label.substr(dash + 3), label};
}

}  // namespace

// The verdicts that break, and a value the switch does not name, end as kNotNumber.
TrainSummary::Counted TrainSummary::CountedAs(Verdict verdict) {
  switch (verdict) {
    case Verdict::kSettled: return Counted::kRight;
    case Verdict::kWrongCheckDigit: return Counted::kWrongCheckDigit;
    case Verdict::kPaintedDisagrees: return Counted::kDisagreeing;
    case Verdict::kDigitSlip: return Counted::kDigitMissingExtra;
    case Verdict::kNotOneCompletion:
    case Verdict::kNoNumber:
    case Verdict::kNoExactCode:
    case Verdict::kMisused:
    case Verdict::kDataUnreadable:
    case Verdict::kInputUnreadable:
    case Verdict::kOutputUnwritable: break;
  }
  return Counted::kNotNumber;
}

// completed_ and keepers_disagreeing_ stay out of the sum: their inputs are already in counts_ and
// would be read twice.
long long TrainSummary::Read() const {
  long long read = 0;
  for (const PlacedCount& counted : counts_) read += counted.count;
  return read;
}

void TrainSummary::Add(const InputPlace& place, Verdict verdict) {
  // The enum value is the index, so a new Counted value needs a larger kCountedKinds as well.
  Keep(counts_[static_cast<std::size_t>(CountedAs(verdict))], place);
}

// The keeper and the completion are counted before the split by verdict, so a number gets into
// those counts whether it is right or not. One input can therefore raise three counts, but only
// one in counts_.
void TrainSummary::Add(const InputPlace& place, Verdict verdict, const ReportedNumber& reported) {
  if (KeeperDisagreesWithRegister(reported.painted)) Keep(keepers_disagreeing_, place);
  if (reported.verdict.completed) Keep(completed_, place);
  const Counted counted = CountedAs(verdict);
  PlacedCount& count = counts_[static_cast<std::size_t>(counted)];
  if (counted != Counted::kRight) {
    Keep(count, place);
    return;
  }
  ++count.count;  // the right ones are many, and their places are no news
  TallyRight(reported);
}

void TrainSummary::Count(Entries& entries, std::string_view code, std::string_view name,
                         std::string_view label) {
  // The map's std::less<> lets find take the view, so strings are made only for a code not met
  // before. That first number also sets the name and label; later ones with the same code only
  // raise the count, whatever their text.
  auto at = entries.find(code);
  if (at == entries.end())
    at = entries.emplace(std::string(code), Entry{std::string(name), std::string(label)}).first;
  ++at->second.count;
}

// Tallies one right number. An empty category or country cell adds no entry, so those tallies may
// sum to less than Right().
void TrainSummary::TallyRight(const ReportedNumber& reported) {
  const DecodedNumber& number = reported.decoded;
  const std::string_view kind = LayoutOf(number.Kind()).json_name;
  Count(kinds_, kind, KindName(kind), KindName(kind));
  if (const std::string_view cell = number.Cell(Field::kCategory); !cell.empty()) {
    const Category category = CategoryOf(cell);
    Count(categories_, category.code, category.name, category.label);
  }
  // The key is digits 3-4, which must be there: digits starting with 3151 are counted under "51".
  // The cell's text serves as both name and label.
  if (const std::string_view country = number.Cell(Field::kCountry); !country.empty())
    Count(countries_, std::string_view(&reported.input.digits[2], 2), country, country);
  // Vehicles stop here: they are in the tallies above, but not among the wagons and axles.
  if (IsVehicle(number.Kind())) return;
  ++wagons_;
  // A wagon whose axles are not known still counts as a wagon and adds nothing to the sum, so
  // axles_ must be read together with wagons_with_axles_.
  if (const std::optional<long long> axles = number.Axles()) {
    axles_ += *axles;
    ++wagons_with_axles_;
  }
}

// Counts of 7 for "b", 9 for "c" and 7 for "a" come out as c, a, b. Labels are compared byte by
// byte, not by Polish alphabet, so in UTF-8 "ż" comes after "z".
std::vector<TrainSummary::Tally> TrainSummary::Sorted(const Entries& entries, bool by_label) {
  std::vector<Tally> sorted;
  sorted.reserve(entries.size());
  for (const auto& [code, entry] : entries)
    sorted.push_back({code, entry.name, entry.label, entry.count});
  std::sort(sorted.begin(), sorted.end(), [by_label](const Tally& a, const Tally& b) {
    if (a.count != b.count) return a.count > b.count;
    return by_label ? a.label < b.label : a.code < b.code;
  });
  return sorted;
}

// A kind not named here, a new one included, gets the last name. The views are of literals, so
// they stay valid.
std::string_view KindName(std::string_view kind) {
  if (kind == "freight") return "wagon towarowy";
  if (kind == "passenger") return "wagon pasażerski";
  if (kind == "special") return "pojazd specjalny";
  return "pojazd trakcyjny";
}

namespace {

using Counted = TrainSummary::Counted;

// The title brings its own bullet, colon and space. Without places there are no brackets, as with
// a count of zero.
void AppendCount(std::string& out, std::string_view title, const PlacedCount& counted) {
  out += title;
  out += std::to_string(counted.count);
  if (!counted.places.empty()) {
    out += " (";
    for (std::size_t i = 0; i < counted.places.size(); ++i) {
      if (i > 0) out += ", ";
      // A file's name is outside text: it reaches the terminal only with its controls escaped.
      AppendPrintableMessage(out, PlaceText(counted.places[i].Place()));
    }
    // With 103 counted and 100 kept, " i 3 inne" follows the last place inside the brackets.
    const auto kept = static_cast<long long>(counted.places.size());
    if (counted.count > kept) out += " " + OthersText(counted.count - kept);
    out += ")";
  }
  out += '\n';
}

// A count that is news only when something was counted.
void AppendCountIfAny(std::string& out, std::string_view title, const PlacedCount& counted) {
  if (counted.count > 0) AppendCount(out, title, counted);
}

void AppendTallies(std::string& out, std::string_view title,
                   const std::vector<TrainSummary::Tally>& tallies) {
  // An empty tally leaves out its title too.
  if (tallies.empty()) return;
  out += title;
  out += '\n';
  for (const TrainSummary::Tally& tally : tallies)
    out += "     " + tally.label + ": " + std::to_string(tally.count) + '\n';
}

}  // namespace

// Wrong check digits and inputs that are no number are shown even at zero; the other counts with
// places appear only when above it.
void AppendSummaryText(std::string& out, const TrainSummary& summary) {
  out += "Podsumowanie\n";
  out += " ■ Numery przeczytane: " + std::to_string(summary.Read()) + '\n';
  out += " ■ Poprawne: " + std::to_string(summary.Right()) + '\n';
  AppendCount(out, " ■ Z błędną cyfrą samokontroli: ", summary.Of(Counted::kWrongCheckDigit));
  AppendCountIfAny(out, " ■ Z niezgodnym oznaczeniem: ", summary.Of(Counted::kDisagreeing));
  AppendCountIfAny(out,
                   " ■ Z brakującą lub zbędną cyfrą: ", summary.Of(Counted::kDigitMissingExtra));
  AppendCount(out, " ■ Nie numery: ", summary.Of(Counted::kNotNumber));
  AppendCountIfAny(out, " ■ Uzupełnione z „?”: ", summary.Completed());
  AppendCountIfAny(out, " ■ Dysponenci niezgodni z wykazem: ", summary.KeepersDisagreeing());
  AppendTallies(out, " ■ Poprawne numery według rodzaju:", summary.ByKind());
  AppendTallies(out, " ■ Według kategorii:", summary.ByCategory());
  AppendTallies(out, " ■ Według zarządu:", summary.ByCountry());
  out += " ■ Wagony: " + std::to_string(summary.Wagons());
  // Ten wagons, eight of them known to have 4 axles each, give "Wagony: 10, osie: 32 (liczba osi
  // znana dla 8 z nich)". The brackets go when all are known, and the axles too when none are.
  if (summary.WagonsWithAxles() > 0) {
    out += ", osie: " + std::to_string(summary.Axles());
    if (summary.WagonsWithAxles() < summary.Wagons())
      out += " (liczba osi znana dla " + std::to_string(summary.WagonsWithAxles()) + " z nich)";
  }
  out += '\n';
}

namespace {

// The places as the first JSON lines gave them, texts for people ("lista.txt:3").
void AppendPlaceTexts(JsonLine& line, const PlacedCount& counted) {
  // Writes only the array; the caller must have written its key just before. The same holds for
  // the other helpers here.
  line.OpenArray();
  for (const SummaryPlace& place : counted.places) line.String(PlaceText(place.Place()));
  line.Close();
}

// A place with the keys a number's own line has: "file" (for a file) and "line", or "argument".
void AppendPlaces(JsonLine& line, const PlacedCount& counted) {
  line.OpenArray();
  for (const SummaryPlace& place : counted.places) {
    line.Open();
    if (!place.file.empty()) line.Key<"file">().String(place.file);
    if (place.from == InputPlace::From::kLine)
      line.Key<"line">();
    else
      line.Key<"argument">();
    // The branches above write only a key; its value and the object's end come here for both.
    line.Number(place.number).Close();
  }
  line.Close();
}

// The first JSON lines' tallies, keyed by what the text shows; two codes of one name (which the
// bundled data has not) are one count there.
void AppendLabelTallies(JsonLine& line, const std::vector<TrainSummary::Tally>& tallies,
                        bool by_code) {
  // A list searched in order, not a map, keeps the order of the tallies. A merged count stays
  // where its name first stood and is not sorted again: z 6, x 5, x 3 gives z 6, x 8. The keys are
  // views into the tallies, which must outlive the list.
  std::vector<std::pair<std::string_view, long long>> merged;
  for (const TrainSummary::Tally& tally : tallies) {
    const std::string_view key = by_code ? tally.code : tally.label;
    const auto same = std::find_if(merged.begin(), merged.end(),
                                   [key](const auto& entry) { return entry.first == key; });
    if (same == merged.end())
      merged.emplace_back(key, tally.count);
    else
      same->second += tally.count;
  }
  line.Open();
  for (const auto& [key, count] : merged) line.TextKey(key).Number(count);
  line.Close();
}

// Keyed by code, each with its name.
void AppendCodeTallies(JsonLine& line, const std::vector<TrainSummary::Tally>& tallies) {
  // Nothing needs merging here: the codes come from map keys, so none appears twice in the object.
  line.Open();
  for (const TrainSummary::Tally& tally : tallies) {
    line.TextKey(tally.code).Open();
    line.Key<"name">().String(tally.name).Key<"count">().Number(tally.count).Close();
  }
  line.Close();
}

}  // namespace

std::string SummaryJson(const TrainSummary& summary) {
  const PlacedCount& wrong = summary.Of(Counted::kWrongCheckDigit);
  const PlacedCount& disagreeing = summary.Of(Counted::kDisagreeing);
  const PlacedCount& digit_slips = summary.Of(Counted::kDigitMissingExtra);
  const PlacedCount& not_numbers = summary.Of(Counted::kNotNumber);
  const PlacedCount& keepers = summary.KeepersDisagreeing();
  // Categories and countries are each written twice, by label and by code, and each call to
  // ByCategory or ByCountry sorts anew; one vector serves both.
  const std::vector<TrainSummary::Tally> categories = summary.ByCategory();
  const std::vector<TrainSummary::Tally> countries = summary.ByCountry();
  std::string out;
  JsonLine line(out);
  line.Open().Key<"type">().String("summary").Key<"version">().Number(kJsonLinesVersion);
  line.Key<"summary">().Open();
  line.Key<"read">().Number(summary.Read()).Key<"right">().Number(summary.Right());
  line.Key<"wrong">().Number(wrong.count).Key<"wrong_places">();
  AppendPlaceTexts(line, wrong);
  line.Key<"not_numbers">().Number(not_numbers.count).Key<"not_number_places">();
  AppendPlaceTexts(line, not_numbers);
  line.Key<"keepers_disagreeing">().Number(keepers.count).Key<"keeper_places">();
  AppendPlaceTexts(line, keepers);
  // Kinds are keyed by code, their JSON name, while categories and countries are keyed by label.
  line.Key<"by_kind">();
  AppendLabelTallies(line, summary.ByKind(), true);
  line.Key<"by_category">();
  AppendLabelTallies(line, categories, false);
  line.Key<"by_country">();
  AppendLabelTallies(line, countries, false);
  line.Key<"wagons">().Number(summary.Wagons()).Key<"axles">().Number(summary.Axles());
  line.Key<"wagons_with_axles">().Number(summary.WagonsWithAxles());
  // Added since: the counts every input is one of, the places for programs, the tallies by code.
  line.Key<"disagreeing">().Number(disagreeing.count);
  line.Key<"digit_missing_or_extra">().Number(digit_slips.count);
  line.Key<"completed">().Number(summary.Completed().count);
  // "wrong" and other keys used above return inside "places", where they hold lists of places
  // instead of counts; the nested object keeps the two apart.
  line.Key<"places">().Open().Key<"wrong">();
  AppendPlaces(line, wrong);
  line.Key<"disagreeing">();
  AppendPlaces(line, disagreeing);
  line.Key<"digit_missing_or_extra">();
  AppendPlaces(line, digit_slips);
  line.Key<"not_numbers">();
  AppendPlaces(line, not_numbers);
  line.Key<"completed">();
  AppendPlaces(line, summary.Completed());
  line.Key<"keepers_disagreeing">();
  AppendPlaces(line, keepers);
  line.Close();
  line.Key<"categories">();
  AppendCodeTallies(line, categories);
  line.Key<"countries">();
  AppendCodeTallies(line, countries);
  // The first Close ends "summary", the second the whole object.
  line.Close().Close();
  return out;
}

}  // namespace trevo
