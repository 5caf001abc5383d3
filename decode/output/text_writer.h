#pragma once
// The decoding of numbers as text: the number grouped as its screen shows it, the lines its
// screen prints for the complete number, the check-digit line, what was painted beside it and
// how it agrees with the digits, and for a wrong check digit what the number most likely was;
// a blank line between numbers. A line with unreadable digits lists the numbers that fit it.
#include <string>

#include "decode/output/marking_text.h"
#include "decode/output/writer.h"

namespace trevo {

class TextWriter final : public Writer {
 public:
  explicit TextWriter(TextStyle style) : style_(style) {}
  void AppendNumber(std::string& out, const ReportedNumber& number) override;
  // A line that is no number has only its message, on standard error.
  void AppendFault(std::string&, const FaultyInput&) override {}
  bool ListsCompletions() const override { return true; }
  void AppendCompletions(std::string& out, const CompletedLine& line) override;
  // The summary's table after a blank line.
  std::optional<std::string> Finish(std::string& out, const TrainSummary* summary) override;

 private:
  void StartBlock(std::string& out);

  TextStyle style_;
  bool first_ = true;
};

}  // namespace trevo
