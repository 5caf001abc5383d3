#include "decode/session.h"

#include <unistd.h>

#include <variant>

#include "decode/outcome/status.h"
#include "decode/process/fd_write.h"

namespace trevo {

Session::Session(Writer& writer, int output_fd, int error_fd, bool summary_wanted)
    : writer_(writer),
      output_(output_fd, ::isatty(output_fd) == 1),
      error_fd_(error_fd),
      summary_wanted_(summary_wanted) {}

void Session::Take(const Input& input, const Outcome& outcome) {
  status_ = WorseStatus(status_, StatusOf(outcome));
  if (const auto* number = std::get_if<NumberOutcome>(&outcome))
    TakeNumber(input, *number);
  else if (const auto* completion = std::get_if<CompletionOutcome>(&outcome))
    TakeCompletion(input, *completion);
  else
    TakeFault(input, std::get<FaultOutcome>(outcome));
}

void Session::Take(const SourceFailure& failure) {
  status_ = WorseStatus(status_, StatusOf(failure));
  output_.Flush();
  TellUser(error_fd_, failure.message);
}

void Session::TakeNumber(const Input& input, const NumberOutcome& outcome) {
  writer_.AppendNumber(output_.Buffer(), outcome.number);
  output_.EndRecord();
  if (summary_wanted_)
    summary_.Add(input.place, outcome.number.check_digit_wrong, outcome.number.decoded);
}

void Session::TakeCompletion(const Input& input, const CompletionOutcome& outcome) {
  const std::size_t before = output_.Buffer().size();
  writer_.AppendCompletions(output_.Buffer(), CompletedLineOf(input, outcome));
  EndRecord(before);
  // The summary counts the line in every format alike: read, and no one number.
  if (summary_wanted_) summary_.AddFault(input.place);
}

// An input that gives no one number: its row where the format keeps rows, its message on
// standard error.
void Session::TakeFault(const Input& input, const FaultOutcome& outcome) {
  const std::size_t before = output_.Buffer().size();
  writer_.AppendFault(output_.Buffer(), FaultyInputOf(input, outcome));
  EndRecord(before);
  if (summary_wanted_) summary_.AddFault(input.place);
  TellUser(error_fd_, PlaceText(input.place) + ": " + outcome.message);
}

void Session::EndRecord(std::size_t before) {
  if (output_.Buffer().size() != before) output_.EndRecord();
}

std::optional<std::string> Session::Finish() {
  const std::size_t before = output_.Buffer().size();
  std::optional<std::string> failure =
      writer_.Finish(output_.Buffer(), summary_wanted_ ? &summary_ : nullptr);
  EndRecord(before);
  output_.Flush();
  return failure;
}

}  // namespace trevo
