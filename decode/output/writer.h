#pragma once
// One interface for every format decode writes, and the one way to make a writer of a format:
// each writes the outcomes it is handed and decodes nothing of its own.
#include <memory>
#include <optional>
#include <string>

#include "console/cache_budget.h"
#include "decode/outcome/number_report.h"

namespace trevo {

enum class OutputFormat { kText, kShort, kJson, kCsv, kTsv, kXlsx, kSummary };

class TrainSummary;

class Writer {
 public:
  virtual ~Writer() = default;
  // Appends what the format writes for a number.
  virtual void AppendNumber(std::string& out, const ReportedNumber& number) = 0;
  // Appends what the format writes for a line that is no number; the message to standard
  // error is the command's.
  virtual void AppendFault(std::string& out, const FaultyInput& fault) = 0;
  // Whether the format has room for the numbers that fit a line with unreadable digits (a
  // sheet's row is one number: such a line is a fault there).
  virtual bool ListsCompletions() const { return false; }
  // The numbers that fit a line with unreadable digits, where the format lists them.
  virtual void AppendCompletions(std::string& /*out*/, const CompletedLine& /*line*/) {}
  // After the last input: the summary, when it was asked for, ends the output. What went
  // wrong when an output that is no stream could not be written.
  [[nodiscard]] virtual std::optional<std::string> Finish(std::string& out,
                                                          const TrainSummary* summary) = 0;
};

struct WriterOptions {
  bool coloured = false;         // terminal colours, for text
  bool all = false;              // every slip and completion, not the first of them
  std::string path;              // the file a workbook is written to
  char delimiter = ',';          // between a CSV's cells
  bool byte_order_mark = false;  // before CSV and TSV
  // The run's, which JSON's kept text is charged to; null: a budget of its own.
  CacheBudget* budget = nullptr;
};

// Colours in the text: on a terminal that has them unless NO_COLOR says no, always (for a pager
// that shows them), or never.
enum class ColourChoice { kAuto, kAlways, kNever };

std::unique_ptr<Writer> MakeWriter(OutputFormat format, const WriterOptions& options);

}  // namespace trevo
