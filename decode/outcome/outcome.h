#pragma once
// What one input is, once read: a number decoded with what was painted beside it and what it
// most likely was, the numbers that fit digits that cannot all be read, or a fault. The
// writers write outcomes; StatusOf (decode/outcome/status.h) judges them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "decode/input/number_input.h"
#include "decode/input/source.h"
#include "decode/outcome/keeper_view.h"
#include "decode/outcome/number_report.h"
#include "decoding/number_decoder.h"
#include "marking/code_search.h"
#include "marking/completions.h"
#include "marking/marking_for_number.h"
#include "marking/reference_index.h"
#include "marking/slips.h"

namespace trevo {

// Digits some of which cannot be read, and the numbers that fit them (none, or more than one:
// one that fits is a NumberOutcome); or digits one short or over (`input.fault` kMissingDigit or
// kExtraDigit), and the numbers one digit inserted or removed would make, likeliest first.
struct CompletionOutcome {
  NumberInput input;
  PaintedView painted;
  std::vector<Completion> completions;
  const ReferenceIndex* index;
  // What standard error says of a digit missing or extra; empty for unreadable digits.
  std::string message;
};

// A complete number. It neither copies nor moves: `number`, what the writers are handed,
// refers to the members before it.
struct NumberOutcome {
  NumberOutcome(const Input& in, NumberInput read, const CheckDigitResult& check, PaintedView view,
                std::optional<RankedSlips> ranked, NumberDecoder& decoder,
                const ReferenceIndex* reference,
                std::optional<CompletionOutcome> completion = std::nullopt);
  NumberOutcome(const NumberOutcome&) = delete;
  NumberOutcome& operator=(const NumberOutcome&) = delete;

  NumberInput input;  // of a completed line, with its digits completed
  PaintedView painted;
  std::optional<RankedSlips> slips;  // when the check digit is wrong
  // A line with unreadable digits that exactly one number fits: as it was read, with that one
  // completion. A format that lists completions writes it as one.
  std::optional<CompletionOutcome> completed_from;
  ReportedNumber number;
};

// An input that gives no one number, and what standard error says of it.
struct FaultOutcome {
  NumberInput input;
  std::string message;
};

using Outcome = std::variant<NumberOutcome, CompletionOutcome, FaultOutcome>;

// Letters of a marking alone (`trevolankusmirado marking`) and the codes that have them.
struct LettersOutcome {
  LetterMarking letters;
  LetterExplanation explanation;
  bool coach = false;
  CodeSearch codes;  // empty for coach letters
};

using MarkingOutcome = std::variant<LettersOutcome, FaultOutcome>;

// Reads inputs into outcomes over one decoder's memory and the reference data, read into
// memory only once an input needs it (a plain list never does).
class Interpreter {
 public:
  // `completions_listed`: the format has room for the numbers that fit unreadable digits;
  // where it has not (a sheet's row is one number) such a line is a fault that counts them.
  explicit Interpreter(bool completions_listed);
  // The decoder's memory a share of the run's `budget`.
  Interpreter(bool completions_listed, CacheBudget& budget);
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;
  ~Interpreter();

  // Valid until the next input is interpreted. A termination noted meanwhile ends the run here.
  Outcome Interpret(const Input& input);
  MarkingOutcome InterpretMarking(std::string_view letters);
  // Painted keepers are checked against this register from now on; none checks them against
  // the digits alone.
  void CheckKeepersWith(RunRegister& keepers) { keepers_ = &keepers; }

 private:
  const ReferenceIndex& Index();
  Outcome CompletedNumber(const Input& in, NumberInput input, std::vector<Completion> found);
  Outcome DigitSlipOutcome(NumberInput input);

  CacheBudget* budget_ = nullptr;  // the decoder's own when none is given
  NumberDecoder decoder_;
  std::unique_ptr<ReferenceIndex> index_;
  bool completions_listed_;
  RunRegister* keepers_ = nullptr;
};

// The writers' views of an outcome, for the input it came from.
CompletedLine CompletedLineOf(const Input& in, const CompletionOutcome& outcome);
FaultyInput FaultyInputOf(const Input& in, const FaultOutcome& outcome);
MarkingAnswer MarkingAnswerOf(const Input& in, const LettersOutcome& outcome);

}  // namespace trevo
