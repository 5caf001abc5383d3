/*
 * Looks up each operand as a letter marking and writes one record for it, in operand order, while
 * faults also go to the error descriptor as messages. A faulty operand does not stop the ones
 * after it: the exit status is the worst met so far. Failing reference data or a failed write ends
 * the run early, and its own status replaces the gathered one.
 */
#include "decode/marking_command.h"

#include <fcntl.h>

#include <cerrno>
#include <variant>

#include "console/printable_text.h"
#include "decode/command_run.h"
#include "decode/outcome/outcome.h"
#include "decode/outcome/status.h"
#include "decode/output/marking_writers.h"
#include "decode/process/fd_write.h"
#include "decode/process/record_output.h"

namespace trevo {

int RunMarking(const MarkingOptions& options, int output_fd, int error_fd) {
  // A descriptor closed by the caller would otherwise be taken by the first data file opened.
  if (!IsOpen(output_fd)) {
    TellUser(error_fd, OutputFailureMessage(EBADF));
    return StatusOf(Verdict::kOutputUnwritable);
  }
  const std::optional<DataFolder> data = OpenDataFolder(options.data_directory, AT_FDCWD, error_fd);
  if (!data) return StatusOf(Verdict::kDataUnreadable);
  const DataRun run(*data);
  const std::unique_ptr<MarkingWriter> writer = MakeMarkingWriter(
      options.json, {ColoursWanted(options.terminal_has_colours, output_fd), options.all});
  RecordOutput output(output_fd, ::isatty(output_fd) == 1);
  Interpreter interpreter(false);
  int status = kAllNumbersRight;
  try {
    long long argument = 0;
    for (const std::string& letters : options.operands) {
      // A failed write makes further lookups pointless; the message and the status for it come
      // after the loop.
      if (output.Failure() != 0) break;
      // Echoed into the output, which is UTF-8: a byte that is not shown as a message shows it.
      const std::string given = Utf8Escaped(letters);
      // Places count from 1, so the first operand is argument 1 in the record and in the message.
      const Input input{{InputPlace::From::kArgument, ++argument, ""}, given, {}};
      const MarkingOutcome outcome = interpreter.InterpretMarking(given);
      status = WorseStatus(status, StatusOf(outcome));
      if (const auto* found = std::get_if<LettersOutcome>(&outcome)) {
        writer->AppendAnswer(output.Buffer(), MarkingAnswerOf(input, *found));
        output.EndRecord();
        continue;
      }
      const auto& fault = std::get<FaultOutcome>(outcome);
      writer->AppendFault(output.Buffer(), FaultyInputOf(input, fault));
      output.EndRecord();
      TellUser(error_fd, PlaceText(input.place) + ": " + fault.message);
    }
  } catch (const ReferenceDataFailure& failure) {
    // Flushed before the message, so that the answers already finished are not held back by the
    // failure.
    output.Flush();
    TellUser(error_fd, failure.message);
    return StatusOf(Verdict::kDataUnreadable);
  }
  output.Flush();
  // Asked only after the last Flush, since that write can be the one that fails.
  if (const int error = output.Failure(); error != 0) {
    TellUser(error_fd, OutputFailureMessage(error));
    return StatusOf(Verdict::kOutputUnwritable);
  }
  return status;
}

}  // namespace trevo
