#pragma once
// A decoded number as the cells of one row, a column for each Field from kNumber to
// kDisagreement: what the sheets (CSV, TSV, the workbook), the short line and the summary are
// made of.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/field.h"
#include "decode/output/writer.h"

namespace trevo {

// Every column name in the order of a row: FieldName of kNumber to kDisagreement.
std::span<const std::string_view> ColumnNames();

// A keeper is painted, a register was given, and the register disagrees with it.
bool KeeperDisagreesWithRegister(const PaintedView& painted);

// The cells of one row in the order of ColumnNames(): the decoded columns are views into the
// number, which owns its groups; the others are made here for the row.
class NumberCells {
 public:
  // A number's: what it is, its decoded values without labels or units, its suggestion, and
  // its verdict with what was painted.
  void Fill(const ReportedNumber& number);
  // An input that is no number: its error, and the likeliest number it may be where one is.
  void FillFault(std::string_view message, std::string_view suggestion = {});

  std::string_view operator[](Field field) const { return cells_[static_cast<std::size_t>(field)]; }
  void AppendCells(std::vector<std::string_view>& cells) const;

 private:
  // The painted keeper and, with a register, its entry: "brak w wykazie" for none, the status
  // of a revoked or blocked one, the entry's own country where it is another.
  void FillKeeper(const PaintedView& painted);
  // The letters and marks as painted, whether they agree with the digits, and what disagrees.
  void FillVerdict(const ReportedNumber& number);
  void Set(Field field, std::string_view value) { cells_[static_cast<std::size_t>(field)] = value; }

  std::array<std::string_view, kColumnCount> cells_{};
  std::string number_;
  std::string painted_;
  std::string check_digit_;
  std::string suggestion_;
  std::string keeper_status_;
  std::string letters_;
  std::string marks_;
  std::string disagreement_;
};

}  // namespace trevo
