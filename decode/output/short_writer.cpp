#include "decode/output/short_writer.h"

#include "decode/outcome/number_as_painted.h"
#include "decode/output/marking_text.h"
#include "decode/output/number_columns.h"
#include "decode/output/others_count.h"
#include "decode/output/train_summary.h"

namespace trevo {

namespace {

constexpr std::string_view kGap = "  ";

void AppendPart(std::string& out, std::string_view part) {
  if (part.empty()) return;
  out += kGap;
  out += part;
}

// The keeper, and what the register says against it.
std::string KeeperPart(const PaintedView& painted) {
  if (painted.keeper && painted.keeper->Disagrees())
    return "dysponent niezgodny z wykazem: " +
           DisagreementText(*painted.keeper, painted.parts.keeper->written);
  return "dysponent " + KeeperText(painted);
}

// The verdict in words: the check digit, whether the number was completed, and what was
// painted that disagrees, each in short.
void AppendVerdict(std::string& out, const ReportedNumber& number, std::string_view check_digit,
                   std::string_view suggestion) {
  const NumberVerdict& verdict = number.verdict;
  switch (verdict.check_digit) {
    case NumberVerdict::CheckDigit::kRight: out += "poprawny"; break;
    case NumberVerdict::CheckDigit::kWorkedOut: out += "cyfra samokontroli obliczona"; break;
    case NumberVerdict::CheckDigit::kWrong:
      out += "niepoprawny: cyfra samokontroli ";
      out += check_digit;
      if (!suggestion.empty()) {
        out += ", może ";
        out += suggestion;
      }
      break;
  }
  if (verdict.completed) {
    out += ", uzupełniony z ";
    out += PaintedNumber(verdict.pattern);
  }
  std::string_view before = ", niezgodne: ";
  for (const DigitCheck* check : verdict.disagreements) {
    // The register's word on the keeper stands with the keeper, at the line's end.
    if (check->subject == DigitCheck::Subject::kKeeper) continue;
    out += before;
    out += check->brief;
    before = "; ";
  }
}

class ShortWriter final : public Writer {
 public:
  void AppendNumber(std::string& out, const ReportedNumber& number) override {
    cells_.Fill(number);
    out += cells_[Field::kPainted];
    out += kGap;
    AppendVerdict(out, number, cells_[Field::kCheckDigit], cells_[Field::kSuggestion]);
    AppendPart(out, cells_[Field::kLetterCode]);
    // A coach says what it is by its kind or class, a wagon by its type.
    const std::string_view type = cells_[Field::kWagonTypes];
    AppendPart(out, type.empty() ? cells_[Field::kCategory] : type);
    AppendPart(out, cells_[Field::kCountry]);
    if (number.painted.parts.keeper) AppendPart(out, KeeperPart(number.painted));
    out += '\n';
    written_ = true;
  }
  // A line that is no number has only its message, on standard error.
  void AppendFault(std::string&, const FaultyInput&) override {}
  // A digit missing or extra: what is wrong, the likeliest number and how many others.
  void AppendCompletions(std::string& out, const CompletedLine& line) override {
    if (!IsDigitSlip(line)) return;
    out += line.given;
    out += kGap;
    out += line.input.fault == InputFault::kMissingDigit ? "brak jednej cyfry"
                                                         : "o jedną cyfrę za dużo";
    if (line.completions.empty()) {
      out += ", żaden numer z tą cyfrą poprawioną nie pasuje do danych\n";
    } else {
      out += ", może ";
      out += PaintedNumber(line.completions[0].digits);
      if (line.completions.size() > 1)
        out += " (" + OthersText(static_cast<long long>(line.completions.size() - 1)) + ")";
      out += '\n';
    }
    written_ = true;
  }
  std::optional<std::string> Finish(std::string& out, const TrainSummary* summary) override {
    if (summary == nullptr) return std::nullopt;
    if (written_) out += '\n';
    AppendSummaryText(out, *summary);
    return std::nullopt;
  }

 private:
  NumberCells cells_;
  bool written_ = false;
};

class SummaryWriter final : public Writer {
 public:
  void AppendNumber(std::string&, const ReportedNumber&) override {}
  void AppendFault(std::string&, const FaultyInput&) override {}
  std::optional<std::string> Finish(std::string& out, const TrainSummary* summary) override {
    if (summary != nullptr) AppendSummaryText(out, *summary);
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<Writer> MakeShortWriter() {
  return std::make_unique<ShortWriter>();
}

std::unique_ptr<Writer> MakeSummaryWriter() {
  return std::make_unique<SummaryWriter>();
}

}  // namespace trevo
