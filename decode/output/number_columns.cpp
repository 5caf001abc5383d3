/*
 * Builds one output row as an array of string views indexed by Field. Fill empties the row, lays
 * down the groups' values and then sets the number's own columns and those of its painted marking;
 * FillFault leaves just an error and a suggestion. The views point into this object's strings or
 * into data held elsewhere, such as the reported number. A row is therefore good only until the
 * next fill, and only while that data lives.
 */
#include "decode/output/number_columns.h"

#include "decode/outcome/number_as_painted.h"

namespace trevo {

std::span<const std::string_view> ColumnNames() {
  // Built at compile time with static storage, so the span returned stays valid. The index is cast
  // to Field, which needs the columns to be numbered from 0 without gaps.
  static constexpr std::array<std::string_view, kColumnCount> kNames = [] {
    std::array<std::string_view, kColumnCount> names{};
    for (std::size_t i = 0; i < kColumnCount; ++i) names[i] = FieldName(static_cast<Field>(i));
    return names;
  }();
  return kNames;
}

bool KeeperDisagreesWithRegister(const PaintedView& painted) {
  return painted.parts.keeper && painted.keeper &&
         painted.keeper->verdict != KeeperFinding::Verdict::kNoRegister &&
         painted.keeper->Disagrees();
}

void NumberCells::FillKeeper(const PaintedView& painted) {
  keeper_status_.clear();
  if (!painted.parts.keeper) return;
  Set(Field::kKeeper, painted.parts.keeper->written);
  // Without a register these columns stay empty, which keeps "not looked up" apart from "false".
  if (!painted.keeper || painted.keeper->verdict == KeeperFinding::Verdict::kNoRegister) return;
  const KeeperFinding& finding = *painted.keeper;
  Set(Field::kKeeperRegister, finding.register_date);
  Set(Field::kKeeperInRegister, finding.Disagrees() ? "false" : "true");
  if (const KeeperEntry* entry = finding.entry) {
    Set(Field::kKeeperName, entry->name);
    // Kept in a member because the cell is only a view and needs a text that outlives this call.
    keeper_status_ = StatusText(entry->status, entry->status_written);
    Set(Field::kKeeperStatus, keeper_status_);
    Set(Field::kKeeperCountry, entry->country);
  } else {
    Set(Field::kKeeperStatus, "brak w wykazie");
  }
}

void NumberCells::FillVerdict(const ReportedNumber& number) {
  const NumberVerdict& verdict = number.verdict;
  Set(Field::kCompleted, verdict.completed ? "true" : "false");
  const PaintedParts& parts = number.painted.parts;
  letters_.clear();
  if (parts.letters) letters_ = WrittenLetters(*parts.letters);
  Set(Field::kLetters, letters_);
  // Marks and country codes share one cell, separated by spaces. Set comes after the last append,
  // since a growing string may move its buffer and leave an earlier view dangling.
  marks_.clear();
  for (const InteroperabilityMark* mark : parts.marks) {
    if (!marks_.empty()) marks_ += ' ';
    marks_ += mark->mark;
  }
  for (const Country* state : parts.authorising_states) {
    if (!marks_.empty()) marks_ += ' ';
    marks_ += state->code;
  }
  Set(Field::kMarks, marks_);
  // Nothing checked, nothing to agree with: the cell stays empty rather than say "true".
  if (verdict.painted_checked) Set(Field::kAgrees, verdict.Agrees() ? "true" : "false");
  disagreement_.clear();
  for (const DigitCheck* check : verdict.disagreements) {
    if (!disagreement_.empty()) disagreement_ += "; ";
    disagreement_ += check->text;
  }
  Set(Field::kDisagreement, disagreement_);
}

void NumberCells::Fill(const ReportedNumber& number) {
  const DecodedNumber& decoded = number.decoded;
  // Every group's cells in one pass, the later group's winning as Cell() has it.
  cells_ = {};
  for (const SharedGroup& group : decoded.Groups())
    for (const Group::Cell& cell : group->cells)
      cells_[static_cast<std::size_t>(cell.field)] = group->Value(cell);
  const WagonDigits& digits = decoded.Digits();
  number_.assign(digits.begin(), digits.end());
  painted_ = PaintedNumber(digits);
  check_digit_ = std::to_string(decoded.Check().correct_digit);
  // The string still holds the previous row's suggestion, and a number without slips must get an
  // empty cell.
  suggestion_.clear();
  // The best of the slips, the check digit's own fix when there is no other.
  if (const RankedSlips* slips = number.slips)
    suggestion_ = PaintedNumber(slips->ranked.empty() ? slips->check_digit_fix.digits
                                                      : slips->ranked.front().digits);
  // Assigned after the loop over the groups, so these win over a group's cell for the same field.
  cells_[static_cast<std::size_t>(Field::kNumber)] = number_;
  cells_[static_cast<std::size_t>(Field::kPainted)] = painted_;
  cells_[static_cast<std::size_t>(Field::kValid)] = decoded.Check().valid ? "true" : "false";
  cells_[static_cast<std::size_t>(Field::kCheckDigit)] = check_digit_;
  cells_[static_cast<std::size_t>(Field::kKind)] = decoded.Layout().json_name;
  cells_[static_cast<std::size_t>(Field::kSuggestion)] = suggestion_;
  FillKeeper(number.painted);
  FillVerdict(number);
}

void NumberCells::FillFault(std::string_view message, std::string_view suggestion) {
  cells_ = {};
  // The message is not copied, so the caller must keep it alive while the row is read; the
  // suggestion is copied into a member first.
  cells_[static_cast<std::size_t>(Field::kError)] = message;
  suggestion_ = suggestion;
  cells_[static_cast<std::size_t>(Field::kSuggestion)] = suggestion_;
}

// Adds to the end without clearing, so cells already in the vector stay in front. What is added
// are views, under the same lifetime rule as the row.
void NumberCells::AppendCells(std::vector<std::string_view>& cells) const {
  cells.insert(cells.end(), cells_.begin(), cells_.end());
}

}  // namespace trevo
