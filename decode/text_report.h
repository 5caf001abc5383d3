#pragma once
// The decoding of numbers as text: the number grouped as its screen shows it, the lines its
// screen prints for the complete number, the check-digit line, and for a wrong check digit
// what the number most likely was; a blank line between numbers.
#include <string>

#include "decode/number_report.h"

namespace trevo {

class TextReport final : public NumberReport {
 public:
  explicit TextReport(bool coloured) : coloured_(coloured) {}
  void AppendNumber(std::string& out, const DecodedNumber& number) override;
  // A line that is no number has only its message, on standard error.
  void AppendFault(std::string&, const FaultyInput&) override {}
  // The summary's table after a blank line.
  std::string Finish(std::string& out, const TrainSummary* summary) override;

 private:
  bool coloured_;
  bool first_ = true;
};

}  // namespace trevo
