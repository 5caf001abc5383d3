/*
 * Writes the short forms of the report: one line for each decoded number, or nothing but the
 * closing summary. ShortReport builds its line from the row's columns, which it asks for through
 * WantsColumns, and Finish appends the counts when it is given a summary. Neither report keeps
 * state, so a line depends on its row alone.
 */
#include "decode/short_report.h"

#include "decode/painted_number.h"
#include "decode/train_summary.h"

namespace trevo {

namespace {

constexpr std::string_view kGap = "  ";

void AppendPart(std::string& out, const std::string& part) {
  // An empty part takes its gap with it, so a missing country leaves no trailing blanks.
  if (part.empty()) return;
  out += kGap;
  out += part;
}

class ShortReport final : public Report {
 public:
  void Number(std::string& out, const ReportRow& row) override {
    const ColumnValues& columns = *row.columns;
    out += columns[Column::kPainted];
    out += kGap;
    if (row.check_digit_wrong) {
      out += "niepoprawny: cyfra samokontroli " + columns[Column::kCheckDigit];
      if (!columns[Column::kSuggestion].empty()) out += ", może " + columns[Column::kSuggestion];
    } else {
      // A number not marked wrong either came with its check digit or had it worked out; the text
      // says which.
      out += row.input->check_digit_given ? "poprawny" : "cyfra samokontroli obliczona";
    }
    AppendPart(out, columns[Column::kMarking]);
    // A coach says what it is by its kind or class, a wagon by its type.
    AppendPart(out, columns[columns[Column::kType].empty() ? Column::kCategory : Column::kType]);
    AppendPart(out, columns[Column::kCountry]);
    out += '\n';
  }
  // A faulty input adds nothing to the output here, not even an empty line.
  void Fault(std::string&, const ReportRow&) override {}
  std::string Finish(std::string& out, const TrainSummary* summary) override {
    if (summary != nullptr) {
      out += '\n';
      AppendSummaryText(out, *summary);
    }
    return "";
  }
  bool WantsColumns() const override { return true; }
};

class SummaryOnlyReport final : public Report {
 public:
  void Number(std::string&, const ReportRow&) override {}
  void Fault(std::string&, const ReportRow&) override {}
  std::string Finish(std::string& out, const TrainSummary* summary) override {
    if (summary != nullptr) AppendSummaryText(out, *summary);
    return "";
  }
  bool WantsColumns() const override { return true; }
};

}  // namespace

std::unique_ptr<Report> MakeShortReport() {
  return std::make_unique<ShortReport>();
}

std::unique_ptr<Report> MakeSummaryOnlyReport() {
  return std::make_unique<SummaryOnlyReport>();
}

}  // namespace trevo
