#include "decode/output/marking_writers.h"

#include "decode/output/json_line.h"
#include "decode/output/marking_json.h"

namespace trevo {

namespace {

class MarkingTextWriter final : public MarkingWriter {
 public:
  explicit MarkingTextWriter(TextStyle style) : style_(style) {}
  void AppendAnswer(std::string& out, const MarkingAnswer& answer) override {
    if (!first_) out += '\n';
    first_ = false;
    AppendMarkingText(out, answer, style_);
  }
  // Letters that are no marking have only their message, on standard error.
  void AppendFault(std::string&, const FaultyInput&) override {}

 private:
  TextStyle style_;
  bool first_ = true;
};

class MarkingJsonWriter final : public MarkingWriter {
 public:
  void AppendAnswer(std::string& out, const MarkingAnswer& answer) override {
    nlohmann::ordered_json object = PlaceJson("marking", answer.place, answer.given);
    object.update(LettersJson(answer.letters, answer.explanation));
    object["exact"] = answer.codes.exact;
    object["codes"] = CodesJson(answer.codes);
    AppendJsonLine(out, object);
  }
  void AppendFault(std::string& out, const FaultyInput& fault) override {
    AppendFaultJson(out, fault);
  }
};

}  // namespace

std::unique_ptr<MarkingWriter> MakeMarkingWriter(bool json, TextStyle style) {
  if (json) return std::make_unique<MarkingJsonWriter>();
  return std::make_unique<MarkingTextWriter>(style);
}

}  // namespace trevo
