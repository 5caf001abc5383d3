/*
 * Turns the reference files into tables in memory and answers questions about a wagon number's
 * digits from them. Files of two-digit codes become sets indexed 0 to 99, some with a text or flag
 * beside the code; series files become lists of lines plus a table from type number to line. A
 * query that needs a table tests its read flag first and fills it on demand, so const methods
 * change mutable state. Texts and lines are handed out as views and pointers into these tables,
 * which stay unchanged once their flag is set.
 */
#include "marking/reference_index.h"

#include "checkdigit/number_kind.h"
#include "console/cp852_utf8.h"
#include "console/runtime_error.h"
#include "lookup/reference_file.h"
#include "marking/letter_tables.h"
#include "series/category_layouts.h"
#include "series/series_index.h"

namespace trevo {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The two-digit code a key field is, or -1: only a key of exactly two digits can ever equal
// the code of two digits that a lookup asks for.
int TwoDigitKey(std::string_view key) {
  // "07" gives 7, while "7", "007" and " 7" give -1, so an odd line in a file claims no index of
  // the tables.
  if (key.size() != 2 || !IsDigit(key[0]) || !IsDigit(key[1])) return -1;
  return (key[0] - '0') * 10 + (key[1] - '0');
}

// The note of rodz_t.txt on codes that other categories once had ("przed 1988 r. też wagony
// T"), as it is written; "" when the line has none.
std::string FormerCategoriesNote(std::string_view kind_text) {
  constexpr std::string_view kAlso = "też wagony ";
  const std::size_t also = kind_text.find(kAlso);
  if (also == std::string_view::npos) return "";
  // The search runs backwards from the phrase, so only the clause that holds it is kept: "a; przed
  // 1988 r. też wagony T; b" gives "przed 1988 r. też wagony T".
  const std::size_t start = kind_text.rfind("; ", also);
  const std::size_t from = start == std::string_view::npos ? 0 : start + 2;
  const std::size_t end = kind_text.find(';', also);
  // With no closing ";" the count stays npos, which substr takes as everything up to the end.
  return std::string(kind_text.substr(from, end == std::string_view::npos ? end : end - from));
}

// Both characters must be '0' to '9', as nothing is checked here: '4' and '7' give 47, and callers
// use the result directly as an index into tables of 100.
int CodeOf(char tens, char ones) {
  return (tens - '0') * 10 + (ones - '0');
}

struct CodeFileName {
  std::string_view name;
  // With 3, the item after the key is read on its own before the rest of the line; with 2 the rest
  // follows the key at once.
  int fields;
  std::uint16_t segment;
};

// In the order of ReferenceIndex::CodeFile.
constexpr CodeFileName kCodeFiles[] = {
    {"swm_t.txt", 2, places::kReferenceLookup}, {"swm_p.txt", 2, places::kReferenceLookup},
    {"zarz.txt", 2, places::kReferenceLookup},  {"rodz_t.txt", 2, places::kReferenceLookup},
    {"typ.txt", 3, places::kPairLookup},        {"pr_og_p.txt", 3, places::kPairLookup},
    {"psp_6.txt", 2, places::kReferenceLookup}, {"psp_78.txt", 2, places::kReferenceLookup},
};

}  // namespace

// Without a shared series index or budget the object refers to its own members, so a copy would
// still refer into its source. own_budget_ must stay declared before share_, since members are
// built in declaration order.
ReferenceIndex::ReferenceIndex(Reading reading, CacheBudget* budget)
    : series_(SeriesIndexInUse() != nullptr ? SeriesIndexInUse() : &own_series_),
      // Answers are handed out as pointers into it: it is counted, never forgotten.
      share_(budget != nullptr ? *budget : own_budget_, CacheShare::Remade::kNever, [] {}) {
  if (reading == Reading::kWhenAsked) return;
  for (std::size_t file = 0; file < kCodeFileCount; ++file)
    ReadCodeFile(static_cast<CodeFile>(file));
  for (std::size_t category = 0; category < lines_.size(); ++category) ReadCategory(category);
}

void ReferenceIndex::ReadCodeFile(CodeFile code) const {
  const CodeFileName& code_file = kCodeFiles[code];
  ReferenceFile file(code_file.name, code_file.segment);
  TextFile& reader = file.Reader();
  // Field by field as a lookup reads them, so that a line without its ";" runs on alike; the
  // first line of a key is the one a lookup finds.
  while (!reader.AtEndOfData()) {
    const int key = TwoDigitKey(ReadField(reader));
    Text first;
    if (code_file.fields == 3) first = ReadField(reader);
    const Text rest = ReadRestOfLine(reader);
    // The whole line has been consumed by now, so skipping it leaves the reader at the next one.
    // Since a repeated key stops here, the texts and flags below are set, and charged, once for a
    // code.
    if (key < 0 || codes_[code][static_cast<std::size_t>(key)]) continue;
    codes_[code].set(static_cast<std::size_t>(key));
    if (code == kCoachType) {
      std::string& type = coach_types_[static_cast<std::size_t>(key)];
      type = Cp852ToUtf8(first);
      share_.Charge(type.capacity());
    }
    if (code == kFreightExchange) {
      // The phrases searched for are UTF-8, so the CP852 bytes are converted first; otherwise the
      // "ż" could not match.
      const std::string note = Cp852ToUtf8(rest);
      unusable_exchange_[static_cast<std::size_t>(key)] =
          note.find("nie do użycia") != std::string::npos;
      category_i_exchange_[static_cast<std::size_t>(key)] =
          note.find("tylko kat. I") != std::string::npos;
    }
    if (code == kKind) {
      std::string& note = former_categories_[static_cast<std::size_t>(key)];
      note = FormerCategoriesNote(Cp852ToUtf8(rest));
      share_.Charge(note.capacity());
    }
  }
  file.Close();
  // Set only after the last line is stored; from then on queries use the tables without opening
  // the file.
  code_file_read_[code] = true;
}

// The series file as the run's index holds it, read once for the sheets and for this.
void ReferenceIndex::ReadCategory(std::size_t category) const {
  // The array starts zeroed, and 0 is a real line index, so without this fill an uncovered type
  // would seem to be answered by the first line.
  covering_[category].fill(kNoLine);
  const int file = static_cast<int>(category);
  const auto first = static_cast<std::int32_t>(category) * kTypesPerCategory;
  std::vector<std::int32_t> kept;  // the line kept for each answer of the file
  // First pass: store the lines and note under each answer number where its line went. The loop
  // after it turns type numbers into those places.
  series_->ForEachAnswer(file, [&](std::size_t answer, const SeriesRecord& record) {
    const std::string_view code = record.LetterCode;
    SeriesLine line;
    line.low = record.RangeLow;
    line.high = record.RangeHigh;
    line.marking = std::string(code.substr(0, code.find(' ')));
    line.types = Cp852ToUtf8(record.WagonTypes);
    // In category 4 such a line must reach from 4000 to 4999; one that ends at 4998 is an ordinary
    // series.
    line.whole_category = line.low <= first && line.high >= first + kTypesPerCategory - 1;
    // Cleared before the next step, so that the letter key is made from the empty marking too.
    if (line.whole_category) line.marking.clear();
    line.letter_key = LetterGroupsKey(line.marking);
    // Answer numbers passed over by a higher one hold kNoLine and so count as having no line.
    if (answer >= kept.size()) kept.resize(answer + 1, kNoLine);
    // The size before the push is the index the line will get. An index survives the vector's
    // growth, where a pointer might not.
    kept[answer] = static_cast<std::int32_t>(lines_[category].size());
    // Counted before the move below, after which the strings' capacities can no longer be relied
    // on.
    share_.Charge(sizeof line + line.marking.capacity() + line.types.capacity() +
                  line.letter_key.capacity());
    lines_[category].push_back(std::move(line));
  });
  for (std::int32_t type = 0; type < kTypesPerCategory; ++type) {
    const std::size_t answer = series_->AnswerOf(file, first + type);
    if (answer < kept.size()) covering_[category][static_cast<std::size_t>(type)] = kept[answer];
  }
  category_read_[category] = true;
}

bool ReferenceIndex::Carries(CodeFile file, char tens, char ones) const {
  if (!code_file_read_[file]) ReadCodeFile(file);
  return codes_[file][static_cast<std::size_t>(CodeOf(tens, ones))];
}

// Digits 5 to 8 sit at indexes 4 to 7: 5, 9, 4, 0 give 59 * 100 + 40 = 5940.
const SeriesLine* ReferenceIndex::SeriesOf(const WagonDigits& digits) const {
  return SeriesOfType(CodeOf(digits[4], digits[5]) * 100 + CodeOf(digits[6], digits[7]));
}

// 5940 splits into category 5 and type 940 within it. A number outside 0 to 9999 would index past
// the tables, as nothing checks it. The pointer is good for the life of this object.
const SeriesLine* ReferenceIndex::SeriesOfType(int type_number) const {
  const auto category = static_cast<std::size_t>(type_number / kTypesPerCategory);
  const auto type = static_cast<std::size_t>(type_number % kTypesPerCategory);
  if (!category_read_[category]) ReadCategory(category);
  const std::int32_t index = covering_[category][type];
  return index == kNoLine ? nullptr : &lines_[category][static_cast<std::size_t>(index)];
}

// The view must not outlive this object. A code without a line in the file still has its empty
// string in the table.
std::string_view ReferenceIndex::CoachType(const WagonDigits& digits) const {
  if (!code_file_read_[kCoachType]) ReadCodeFile(kCoachType);
  return coach_types_[static_cast<std::size_t>(CodeOf(digits[4], digits[5]))];
}

std::string_view ReferenceIndex::FormerCategories(const WagonDigits& digits) const {
  if (!code_file_read_[kKind]) ReadCodeFile(kKind);
  return former_categories_[static_cast<std::size_t>(CodeOf(digits[4], digits[5]))];
}

// Scans only the list of capitals right after the phrase: in "też wagony T, U dawniej" both T and
// U are found, and the scan stops at the "d".
bool ReferenceIndex::FormerCategory(const WagonDigits& digits, char category) const {
  const std::string_view note = FormerCategories(digits);
  constexpr std::string_view kAlso = "też wagony ";
  const std::size_t also = note.find(kAlso);
  if (also == std::string_view::npos) return false;
  for (std::size_t at = also + kAlso.size(); at < note.size(); ++at) {
    const char c = note[at];
    if (c == category) return true;
    if (c != ',' && c != ' ' && (c < 'A' || c > 'Z')) break;
  }
  return false;
}

bool ReferenceIndex::ExchangeFitsCategory(const WagonDigits& digits) const {
  if (!code_file_read_[kFreightExchange]) ReadCodeFile(kFreightExchange);
  const auto code = static_cast<std::size_t>(CodeOf(digits[0], digits[1]));
  // A code missing from the file has both flags false, just like an unrestricted one, so the set
  // of codes has to be asked as well.
  if (!codes_[kFreightExchange][code] || unusable_exchange_[code]) return false;
  return !category_i_exchange_[code] || CategoryOfDigits(digits[4], digits[5]) == 'I';
}

std::string ReferenceIndex::TypeLine(const WagonDigits& digits) const {
  std::string line;
  AppendTypeLine(line, digits);
  return line;
}

// Whatever `out` already holds is kept, and nothing is added when the data has no answer.
void ReferenceIndex::AppendTypeLine(std::string& out, const WagonDigits& digits) const {
  switch (KindOf(digits)) {
    case NumberKind::kFreight: {
      const SeriesLine* series = SeriesOf(digits);
      // A whole-category line has an empty marking, so printing it would give a text that starts
      // with ", ".
      if (series == nullptr || series->whole_category) return;
      out += series->marking;
      out += ", ";
      out += series->types;
      return;
    }
    case NumberKind::kPassenger: out += CoachType(digits); return;
    case NumberKind::kTractive:
    case NumberKind::kSpecial: return;
  }
}

bool ReferenceIndex::Known(const WagonDigits& digits) const {
  // Asked before the kind is looked at, so the administration file is read even for a tractive
  // number, whose answer is false regardless.
  const bool administration = Carries(kAdministration, digits[2], digits[3]);
  switch (KindOf(digits)) {
    case NumberKind::kFreight: {
      const SeriesLine* series = SeriesOf(digits);
      // The code's presence in the kind file is not enough: a line for the full digits 5-8 must
      // exist too, and one that merely spans the category does not count.
      return administration && Carries(kFreightExchange, digits[0], digits[1]) &&
             Carries(kKind, digits[4], digits[5]) && series != nullptr && !series->whole_category;
    }
    case NumberKind::kPassenger:
      return administration && Carries(kCoachExchange, digits[0], digits[1]) &&
             Carries(kCoachType, digits[4], digits[5]) &&
             Carries(kCoachSpeed, digits[6], digits[7]);
    case NumberKind::kTractive:
      // Digits 5-11 of a tractive unit are its country's own; the data never knows them.
      return false;
    case NumberKind::kSpecial:
      return administration && Carries(kFreightExchange, digits[0], digits[1]) &&
             Carries(kSpecialRunning, digits[4], digits[5]) &&
             Carries(kSpecialKind, digits[6], digits[7]);
  }
  // The kinds named above have all returned; this serves a value outside them.
  return false;
}

}  // namespace trevo
