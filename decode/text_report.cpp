/*
 * Writes each decoded number as a block of text at the end of `out`: the grouped number, its
 * items' lines, the check-digit line and, for a wrong digit, the suggestions. `first_` is kept
 * across calls, so a blank line goes before each block but the first, and before the summary when
 * a number came earlier.
 */
#include "decode/text_report.h"

#include "decode/train_summary.h"

namespace trevo {

namespace {

constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kReset = "\x1b[0m";

void AppendEmphasised(std::string& out, std::string_view text, bool coloured) {
  if (coloured) out += kBold;
  out += text;
  if (coloured) out += kReset;
}

void AppendSuggestions(std::string& out, const Suggestions& suggestions, bool coloured) {
  if (suggestions.shown.empty()) {
    out += " ■ Żaden numer o jedną pomyłkę obok nie ma poprawnej cyfry samokontroli\n";
    return;
  }
  out += " ■ Może chodziło o:\n";
  for (const Suggestion& s : suggestions.shown) {
    out += "     ";
    AppendEmphasised(out, GroupedNumber(LayoutOf(KindOf(s.digits)), s.digits), coloured);
    out += "  ";
    out += ChangeText(s);
    if (!s.known) out += " (nie wszystkie grupy są w bazie)";
    out += '\n';
  }
  if (suggestions.more > 0) out += "     i " + std::to_string(suggestions.more) + " innych\n";
}

}  // namespace

void TextReport::AppendNumber(std::string& out, const DecodedNumber& number) {
  if (!first_) out += '\n';
  first_ = false;
  const NumberInput& input = number.input;
  // AppendEmphasised needs a finished text; here the digits go straight into `out`, without a
  // temporary string.
  if (coloured_) out += kBold;
  AppendGroupedNumber(out, number.layout, input.digits);
  if (coloured_) out += kReset;
  if (!input.check_digit_given) out += "  (cyfra samokontroli obliczona)";
  out += '\n';
  for (const DecodedItem* item : number.Items()) {
    if (!coloured_) {
      // `plain` goes out whole with no line end added, so it must already end its lines; the
      // coloured path below builds them part by part and ends each itself.
      out += item->plain;
      continue;
    }
    for (const DecodedLine& line : item->lines) {
      AppendPartsText(out, LinePartsOf(line.Line()), true);
      out += '\n';
    }
  }
  AppendPartsText(out, CheckDigitLine(input.digits).Parts(), coloured_);
  out += '\n';
  if (number.check_digit_wrong) AppendSuggestions(out, number.suggestions, coloured_);
}

std::string TextReport::Finish(std::string& out, const TrainSummary* summary) {
  if (summary == nullptr) return "";
  if (!first_) out += '\n';
  AppendSummaryText(out, *summary);
  return "";
}

}  // namespace trevo
