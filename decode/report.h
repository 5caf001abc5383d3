#pragma once
// What every output of the decode command is given, row by row: where the input came from,
// the input as written (and a sheet row's own cells), and what it was read as.
#include <string>
#include <string_view>
#include <vector>

#include "decode/number_columns.h"
#include "decode/number_input.h"
#include "decode/suggestions.h"

namespace trevo {

// Where an input came from: a line of standard input or of a file, or an argument, counted
// from 1.
struct InputPlace {
  enum class From { kLine, kArgument } from = From::kLine;
  long long number = 0;
  std::string_view file;  // the file a line is of, as named; empty for standard input
};

// "lista.csv:3", "wiersz 3", "argument 2": how messages and the summary name a place.
std::string PlaceText(const InputPlace& place);

struct ReportRow {
  InputPlace place;
  std::string_view given;
  // A sheet row's own cells, and its sheet's header when it has one.
  const std::vector<std::string>* cells = nullptr;
  const std::vector<std::string>* header = nullptr;
  const NumberInput* input = nullptr;
  bool check_digit_wrong = false;
  const Suggestions* suggestions = nullptr;
  // The row's cells under their column names, for the outputs that want them.
  const ColumnValues* columns = nullptr;
};

class TrainSummary;

class Report {
 public:
  virtual ~Report() = default;
  virtual void Number(std::string& out, const ReportRow& row) = 0;
  virtual void Fault(std::string& out, const ReportRow& row) = 0;
  // After the last row: the counts, when they were asked for, end the output. What went wrong
  // when an output that is no stream could not be written, or "".
  virtual std::string Finish(std::string& out, const TrainSummary* summary) = 0;
  // The output wants each row's columns.
  virtual bool WantsColumns() const { return false; }
};

}  // namespace trevo
