#include "decode/session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <variant>

#include "decode/outcome/status.h"
#include "decode/process/fd_write.h"

namespace trevo {

namespace {

// A block of messages goes out once it is this long: a message is a line.
constexpr std::size_t kMessageBlock = std::size_t{1} << 16;

bool SameFile(int a, int b) {
  struct stat first {};
  struct stat second {};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

Session::Session(Writer& writer, int output_fd, int error_fd, bool summary_wanted)
    : writer_(writer),
      output_(output_fd, ::isatty(output_fd) == 1),
      error_fd_(error_fd),
      messages_(::isatty(error_fd) == 1         ? Messages::kAtOnce
                : SameFile(output_fd, error_fd) ? Messages::kAmongRecords
                                                : Messages::kInBlocks),
      summary_wanted_(summary_wanted) {}

void Session::Tell(std::string_view message) {
  switch (messages_) {
    case Messages::kAtOnce: TellUser(error_fd_, message); return;
    case Messages::kAmongRecords:
      AppendUserLine(output_.Buffer(), message);
      output_.EndRecord();
      return;
    case Messages::kInBlocks:
      AppendUserLine(pending_, message);
      if (pending_.size() >= kMessageBlock) WriteMessages();
      return;
  }
}

void Session::WriteMessages() {
  WriteFully(error_fd_, pending_);
  pending_.clear();
}

void Session::Flush() {
  output_.Flush();
  WriteMessages();
}

void Session::Take(const Input& input, const Outcome& outcome) {
  const Verdict verdict = VerdictOf(outcome);
  status_ = WorseStatus(status_, StatusOf(verdict));
  if (const auto* number = std::get_if<NumberOutcome>(&outcome))
    TakeNumber(input, *number, verdict);
  else if (const auto* completion = std::get_if<CompletionOutcome>(&outcome))
    TakeCompletion(input, *completion, verdict);
  else
    TakeFault(input, std::get<FaultOutcome>(outcome), verdict);
}

void Session::Take(const SourceFailure& failure) {
  status_ = WorseStatus(status_, StatusOf(failure));
  Flush();
  TellUser(error_fd_, failure.message);
}

void Session::TakeNumber(const Input& input, const NumberOutcome& outcome, Verdict verdict) {
  // The one number that fits unreadable digits: as a completion where the format lists them,
  // as a number (which says it was completed) where it has a row for it.
  if (outcome.completed_from && writer_.ListsCompletions())
    writer_.AppendCompletions(output_.Buffer(), CompletedLineOf(input, *outcome.completed_from));
  else
    writer_.AppendNumber(output_.Buffer(), outcome.number);
  output_.EndRecord();
  if (summary_wanted_) summary_.Add(input.place, verdict, outcome.number);
}

void Session::TakeCompletion(const Input& input, const CompletionOutcome& outcome,
                             Verdict verdict) {
  const std::size_t before = output_.Buffer().size();
  writer_.AppendCompletions(output_.Buffer(), CompletedLineOf(input, outcome));
  EndRecord(before);
  if (summary_wanted_) summary_.Add(input.place, verdict);
  // A digit missing or extra is a mistake in the input, told as a fault is.
  if (!outcome.message.empty()) Tell(PlaceText(input.place) + ": " + outcome.message);
}

// An input that gives no one number: its row where the format keeps rows, its message on
// standard error.
void Session::TakeFault(const Input& input, const FaultOutcome& outcome, Verdict verdict) {
  const std::size_t before = output_.Buffer().size();
  writer_.AppendFault(output_.Buffer(), FaultyInputOf(input, outcome));
  EndRecord(before);
  if (summary_wanted_) summary_.Add(input.place, verdict);
  Tell(PlaceText(input.place) + ": " + outcome.message);
}

void Session::EndRecord(std::size_t before) {
  if (output_.Buffer().size() != before) output_.EndRecord();
}

std::optional<std::string> Session::Finish() {
  const std::size_t before = output_.Buffer().size();
  std::optional<std::string> failure =
      writer_.Finish(output_.Buffer(), summary_wanted_ ? &summary_ : nullptr);
  EndRecord(before);
  Flush();
  return failure;
}

}  // namespace trevo
