#pragma once
// What `trevolankusmirado marking` writes for each marking it is given: as text, the letters
// explained and the codes that have them, a blank line between markings; as JSON, a line each.
#include <memory>
#include <string>

#include "decode/outcome/number_report.h"
#include "decode/output/marking_text.h"

namespace trevo {

class MarkingWriter {
 public:
  virtual ~MarkingWriter() = default;
  virtual void AppendAnswer(std::string& out, const MarkingAnswer& answer) = 0;
  // Letters that are no marking; the message to standard error is the command's.
  virtual void AppendFault(std::string& out, const FaultyInput& fault) = 0;
};

std::unique_ptr<MarkingWriter> MakeMarkingWriter(bool json, TextStyle style);

}  // namespace trevo
