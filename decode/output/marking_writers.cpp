/*
 * Holds the text and JSON forms of MarkingWriter, chosen by MakeMarkingWriter, which hand each
 * answer to the shared Append functions and add only what separates or frames it.
 */
#include "decode/output/marking_writers.h"

#include "decode/output/json_line.h"
#include "decode/output/marking_json.h"

namespace trevo {

namespace {

class MarkingTextWriter final : public MarkingWriter {
 public:
  explicit MarkingTextWriter(TextStyle style) : style_(style) {}
  void AppendAnswer(std::string& out, const MarkingAnswer& answer) override {
    // The blank line goes before every answer but the first, so the output does not end with one.
    // This holds only if one writer serves the whole run.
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
    JsonLine line(out);
    line.Open().Place("marking", answer.place, answer.given);
    AppendLettersJson(line, answer.letters, answer.explanation);
    // AppendLettersJson left the object open, so these keys join it.
    line.Key<"exact">().Bool(answer.codes.exact).Key<"codes">();
    AppendCodesJson(line, answer.codes);
    line.Close().End();
  }
  void AppendFault(std::string& out, const FaultyInput& fault) override {
    AppendFaultJson(out, fault);
  }
};

}  // namespace

std::unique_ptr<MarkingWriter> MakeMarkingWriter(bool json, TextStyle style) {
  // The style is dropped for JSON, where all code ranges are written.
  if (json) return std::make_unique<MarkingJsonWriter>();
  return std::make_unique<MarkingTextWriter>(style);
}

}  // namespace trevo
