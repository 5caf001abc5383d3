/*
 * Writes each number, or a line's completions, as a block of text, with the summary last.
 * StartBlock goes before anything else in a block, because it puts the blank line before each
 * block but the first. Finish reads the same first_, so a summary with no block before it starts
 * without a blank line.
 */
#include "decode/output/text_writer.h"

#include "decode/output/train_summary.h"
#include "decoding/check_line.h"

namespace trevo {

void TextWriter::StartBlock(std::string& out) {
  if (!first_) out += '\n';
  first_ = false;
}

void TextWriter::AppendNumber(std::string& out, const ReportedNumber& number) {
  StartBlock(out);
  const NumberInput& input = number.input;
  const bool coloured = style_.coloured;
  if (coloured) out += ColourCode(kWhite);
  AppendGroupedNumber(out, number.decoded.Layout(), input.digits);
  if (coloured) out += kColourReset;
  if (!input.check_digit_given) out += "  (cyfra samokontroli obliczona)";
  out += '\n';
  for (const SharedGroup& group : number.decoded.Groups()) {
    // Without colour the group's text goes out whole, with no line end added; with colour each
    // line is built from its parts and ended here.
    if (!coloured) {
      out += group->text;
      continue;
    }
    for (const DecodedLine& line : group->lines) {
      AppendPartsText(out, LinePartsOf(line.Line()), true);
      out += '\n';
    }
  }
  AppendPartsText(out, CheckDigitLine(input.digits, number.decoded.Check()).Parts(), coloured);
  out += '\n';
  AppendPaintedText(out, number.painted, style_);
  // The index is dereferenced only when there are slips.
  if (number.slips != nullptr) AppendSlipsText(out, *number.slips, *number.index, style_);
}

void TextWriter::AppendCompletions(std::string& out, const CompletedLine& line) {
  StartBlock(out);
  AppendCompletionsText(out, line, style_);
}

std::optional<std::string> TextWriter::Finish(std::string& out, const TrainSummary* summary) {
  if (summary == nullptr) return std::nullopt;
  if (!first_) out += '\n';
  AppendSummaryText(out, *summary);
  return std::nullopt;
}

}  // namespace trevo
