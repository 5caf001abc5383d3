// The exit-status policy: every verdict has one status, the worse status wins, and inputs read
// over small reference files come out as the outcome and verdict they are.
#include "decode/outcome/status.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include "decode/outcome/outcome.h"
#include "decode/process/reference_failure.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

TEST(StatusOf, EveryVerdictHasOneRowAndTheRunKeepsTheWorst) {
  for (int v = 0; v <= static_cast<int>(Verdict::kOutputUnwritable); ++v)
    EXPECT_EQ(
        std::count_if(kStatusOfVerdict.begin(), kStatusOfVerdict.end(),
                      [v](const VerdictStatus& row) { return static_cast<int>(row.verdict) == v; }),
        1)
        << "verdict " << v;
  // A wrong number is worse than none, a misused command line worse than a wrong number, an
  // input that cannot be read worse than either.
  EXPECT_EQ(WorseStatus(StatusOf(Verdict::kSettled), StatusOf(Verdict::kWrongCheckDigit)),
            kSomeNumbersWrong);
  EXPECT_EQ(WorseStatus(StatusOf(Verdict::kMisused), StatusOf(Verdict::kNoNumber)), kUsageError);
  EXPECT_EQ(WorseStatus(StatusOf(Verdict::kInputUnreadable), StatusOf(Verdict::kMisused)),
            kInputFailure);
  EXPECT_EQ(StatusOf(SourceFailure{SourceFailure::Kind::kMisused, ""}), kUsageError);
  EXPECT_EQ(StatusOf(SourceFailure{SourceFailure::Kind::kUnreadable, ""}), kInputFailure);
}

// The screens' small reference files, with the rest of the files the reference index reads
// present and empty.
class Interpreted : public ::testing::Test {
 protected:
  Interpreted() { testing::WriteIndexedReferenceFixture(dir_); }

  testing::ScratchDir dir_;
  // A file the fixture lacks is a failure thrown, not the end of the test program.
  ReferenceFailuresThrown failures_{""};
};

enum class Kind { kNumber, kCompletions, kFault };

struct InputCase {
  const char* name;
  std::string given;
  bool completions_listed;
  Kind kind;
  Verdict verdict;
  int status;
};

void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.name << ": \"" << c.given << "\"";
}

const InputCase kInputCases[] = {
    {"RightNumber", std::string(testing::kFreightNumber), true, Kind::kNumber, Verdict::kSettled,
     0},
    {"CheckDigitComputed", "31510651123", true, Kind::kNumber, Verdict::kSettled, 0},
    {"WrongCheckDigit", "315106511234", true, Kind::kNumber, Verdict::kWrongCheckDigit, 1},
    {"PaintedAsItsSeries", "Eas 315106511233", true, Kind::kNumber, Verdict::kSettled, 0},
    {"PaintedAsAnotherSeries", "Ebs 315106511233", true, Kind::kNumber, Verdict::kPaintedDisagrees,
     1},
    {"NoNumber", "pociąg", true, Kind::kFault, Verdict::kNoNumber, 1},
    // The one number that fits is that number, whether the format lists completions or not.
    {"OneDigitUnreadable", "3151065112?3", true, Kind::kNumber, Verdict::kSettled, 0},
    {"OneDigitUnreadableWhereNoneAreListed", "3151065112?3", false, Kind::kNumber,
     Verdict::kSettled, 0},
    {"CheckDigitUnreadable", "31510651123?", false, Kind::kNumber, Verdict::kSettled, 0},
    {"ManyDigitsUnreadable", "3151065????3", true, Kind::kCompletions, Verdict::kNotOneCompletion,
     1},
    // A sheet's row is one number: digits that several numbers fit are its fault there.
    {"ManyUnreadableWhereNoneAreListed", "3151065????3", false, Kind::kFault, Verdict::kNoNumber,
     1},
    // A digit missing or extra is listed in every format, and wrong even when one number fits.
    {"DigitMissing", "31 51 0651 12-3", true, Kind::kCompletions, Verdict::kDigitSlip, 1},
    {"DigitMissingInARow", "31 51 0651 12-3", false, Kind::kCompletions, Verdict::kDigitSlip, 1},
    {"CheckDigitDoubled", "31 51 0651 123-33", true, Kind::kCompletions, Verdict::kDigitSlip, 1},
};

class InterpretedInputs : public Interpreted, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InterpretedInputs, AreTheOutcomeAndVerdictTheyAre) {
  const InputCase& c = GetParam();
  Interpreter interpreter(c.completions_listed);
  const Input input{{InputPlace::From::kArgument, 1, ""}, c.given, {}};
  const Outcome outcome = interpreter.Interpret(input);
  EXPECT_EQ(static_cast<Kind>(outcome.index()), c.kind);
  EXPECT_EQ(VerdictOf(outcome), c.verdict);
  EXPECT_EQ(StatusOf(outcome), c.status);
  if (const auto* fault = std::get_if<FaultOutcome>(&outcome)) {
    EXPECT_FALSE(fault->message.empty());
  }
  // The verdict every writer renders says how the check digit came and what was completed.
  if (const auto* number = std::get_if<NumberOutcome>(&outcome)) {
    const NumberVerdict& verdict = number->number.verdict;
    const bool unreadable = c.given.find('?') != std::string::npos;
    EXPECT_EQ(verdict.completed, unreadable);
    EXPECT_EQ(number->completed_from.has_value(), unreadable);
    const bool worked_out = c.given.size() == 11 || c.given.back() == '?';
    EXPECT_EQ(verdict.check_digit, worked_out ? NumberVerdict::CheckDigit::kWorkedOut
                                   : c.verdict == Verdict::kWrongCheckDigit
                                       ? NumberVerdict::CheckDigit::kWrong
                                       : NumberVerdict::CheckDigit::kRight);
    EXPECT_EQ(verdict.Agrees(), c.verdict != Verdict::kPaintedDisagrees);
    EXPECT_EQ(verdict.painted_checked, std::isalpha(static_cast<unsigned char>(c.given[0])) != 0);
  }
  // A digit missing or extra says so on standard error; unreadable digits need not.
  if (const auto* completion = std::get_if<CompletionOutcome>(&outcome)) {
    EXPECT_EQ(completion->message.empty(), c.verdict != Verdict::kDigitSlip);
  }
}

INSTANTIATE_TEST_SUITE_P(Inputs, InterpretedInputs, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& p) {
                           return std::string(p.param.name);
                         });

// A row that is no number whatever it says is a fault without its cell being read.
TEST_F(Interpreted, RowFaultsAreFaults) {
  Interpreter interpreter(true);
  Input input{{InputPlace::From::kLine, 4, "skład.csv"}, "", {}};
  input.fault = InputFault::kNoNumberInRow;
  const Outcome outcome = interpreter.Interpret(input);
  ASSERT_TRUE(std::holds_alternative<FaultOutcome>(outcome));
  EXPECT_EQ(std::get<FaultOutcome>(outcome).input.fault, InputFault::kNoNumberInRow);
  EXPECT_EQ(StatusOf(outcome), kSomeNumbersWrong);
}

// Over these files no code has a freight marking exactly, and a coach's letters have none.
TEST_F(Interpreted, MarkingsAreSettledOnlyByAnExactCode) {
  Interpreter interpreter(false);
  const struct {
    const char* letters;
    bool answered;
    Verdict verdict;
  } cases[] = {
      {"Eaos", true, Verdict::kNoExactCode},
      {"WRmnouz", true, Verdict::kNoExactCode},
      {"x1", false, Verdict::kNoNumber},
  };
  for (const auto& c : cases) {
    const MarkingOutcome outcome = interpreter.InterpretMarking(c.letters);
    EXPECT_EQ(std::holds_alternative<LettersOutcome>(outcome), c.answered) << c.letters;
    EXPECT_EQ(VerdictOf(outcome), c.verdict) << c.letters;
  }
}

}  // namespace
}  // namespace trevo
