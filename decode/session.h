#pragma once
// One run's writing: each input's outcome goes to the format's writer, out as a whole record,
// into the summary, and into the run's status; what standard error must say of it is said.
#include <optional>
#include <string>

#include "decode/input/source.h"
#include "decode/outcome/outcome.h"
#include "decode/outcome/status.h"
#include "decode/output/train_summary.h"
#include "decode/output/writer.h"
#include "decode/process/exit_status.h"
#include "decode/process/record_output.h"

namespace trevo {

class Session {
 public:
  Session(Writer& writer, int output_fd, int error_fd, bool summary_wanted);

  void Take(const Input& input, const Outcome& outcome);
  // A source that ended early: the records before go out, then its message.
  void Take(const SourceFailure& failure);
  // A word on standard error about the reading, in its place among the lines' messages.
  void Note(std::string_view message) { Tell(message); }

  // After the last input: the summary and the end of an output that is no stream; what went
  // wrong when that could not be written.
  [[nodiscard]] std::optional<std::string> Finish();
  // The worst status of all the run met.
  int Status() const { return status_; }
  // The errno of a write that failed, after which nothing more is written; or 0.
  int OutputFailure() const { return output_.Failure(); }
  // Whole records and the messages before them, before a message that ends the run.
  void Flush();

 private:
  void TakeNumber(const Input& input, const NumberOutcome& outcome, Verdict verdict);
  void TakeCompletion(const Input& input, const CompletionOutcome& outcome, Verdict verdict);
  void TakeFault(const Input& input, const FaultOutcome& outcome, Verdict verdict);
  // Ends the record appended since `before`, if anything was.
  void EndRecord(std::size_t before);
  // A line's message on standard error, in its place among the records.
  void Tell(std::string_view message);
  void WriteMessages();

  Writer& writer_;
  RecordOutput output_;
  int error_fd_;
  // How a line's message goes out. To a terminal at once; into the same file as the records,
  // among them in the records' buffer, so that each stays where it belongs; elsewhere in
  // blocks of their own, written before the records are flushed and at the end, so that a
  // list of bad lines does not cost a system call each.
  enum class Messages { kAtOnce, kAmongRecords, kInBlocks } messages_;
  std::string pending_;
  bool summary_wanted_;
  TrainSummary summary_;
  int status_ = kAllNumbersRight;
};

}  // namespace trevo
