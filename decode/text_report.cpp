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

void AppendTextReport(std::string& out, const NumberInput& input, NumberDecoder& decoder,
                      bool check_digit_wrong, const Suggestions& suggestions, bool coloured) {
  const NumberKind kind = KindOf(input.digits);
  const NumberLayout& layout = LayoutOf(kind);
  if (coloured) out += kBold;
  AppendGroupedNumber(out, layout, input.digits);
  if (coloured) out += kReset;
  if (!input.check_digit_given) out += "  (cyfra samokontroli obliczona)";
  out += '\n';
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    const DecodedItem& item = decoder.Item(kind, i, input.digits);
    out += coloured ? item.coloured : item.plain;
  }
  const PrintedLine& check = decoder.CheckDigitLine(input.digits);
  if (coloured)
    AppendColouredLine(out, check);
  else
    AppendLineText(out, check);
  out += '\n';
  if (check_digit_wrong) AppendSuggestions(out, suggestions, coloured);
}

namespace {

class TextReport final : public Report {
 public:
  TextReport(NumberDecoder& decoder, bool coloured) : decoder_(decoder), coloured_(coloured) {}
  void Number(std::string& out, const ReportRow& row) override {
    if (written_) out += '\n';
    written_ = true;
    AppendTextReport(out, *row.input, decoder_, row.check_digit_wrong, *row.suggestions, coloured_);
  }
  void Fault(std::string&, const ReportRow&) override {}
  std::string Finish(std::string& out, const TrainSummary* summary) override {
    if (summary != nullptr) {
      if (written_) out += '\n';
      AppendSummaryText(out, *summary);
    }
    return "";
  }

 private:
  NumberDecoder& decoder_;
  bool coloured_;
  bool written_ = false;
};

}  // namespace

std::unique_ptr<Report> MakeTextReport(NumberDecoder& decoder, bool coloured) {
  return std::make_unique<TextReport>(decoder, coloured);
}

}  // namespace trevo
