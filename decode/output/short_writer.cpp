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

// What was painted and disagrees with the digits, in the sentences the text gives it.
void AppendDisagreements(std::string& out, const Consistency& consistency) {
  std::string_view before = ", niezgodne z cyframi: ";
  for (const DigitCheck& check : consistency.checks) {
    if (check.agrees) continue;
    out += before;
    out += check.text;
    before = "; ";
  }
}

class ShortWriter final : public Writer {
 public:
  void AppendNumber(std::string& out, const ReportedNumber& number) override {
    cells_.Fill(number);
    out += cells_[Field::kPainted];
    out += kGap;
    if (number.check_digit_wrong) {
      out += "niepoprawny: cyfra samokontroli ";
      out += cells_[Field::kCheckDigit];
      if (!cells_[Field::kSuggestion].empty()) {
        out += ", może ";
        out += cells_[Field::kSuggestion];
      }
    } else {
      out += number.input.check_digit_given ? "poprawny" : "cyfra samokontroli obliczona";
      AppendDisagreements(out, number.painted.consistency);
    }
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
