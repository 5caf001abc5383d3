#include "decode/decode_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "console/runtime_error.h"
#include "console/termination.h"
#include "decode/fd_write.h"
#include "decode/input_is_output.h"
#include "decode/json_report.h"
#include "decode/line_end_check.h"
#include "decode/line_reader.h"
#include "decode/number_decoder.h"
#include "decode/number_input.h"
#include "decode/record_output.h"
#include "decode/reference_failure.h"
#include "decode/suggestions.h"
#include "decode/termination_signals.h"
#include "decode/text_report.h"

namespace trevo {

namespace {

// The run under way, for the report of reference data that cannot be read: the numbers decoded
// before go out first, then the message.
RecordOutput* g_output = nullptr;
int g_error_fd = STDERR_FILENO;
std::string g_data_prefix;

void ReportReferenceFailure(const RuntimeErrorReport& report) {
  RecordOutput* output = g_output;
  g_output = nullptr;
  if (output != nullptr) output->Flush();
  TellUser(g_error_fd, ReferenceFailureMessage(report, g_data_prefix));
  ::_exit(kReferenceDataFailure);
}

bool ColoursWanted(int output_fd) {
  return ::isatty(output_fd) == 1 && std::getenv("NO_COLOR") == nullptr;
}

std::unique_ptr<NumberReport> ReportFor(const DecodeOptions& options, int output_fd) {
  if (options.json) return std::make_unique<JsonReport>();
  return std::make_unique<TextReport>(ColoursWanted(output_fd));
}

class Session {
 public:
  Session(const DecodeOptions& options, int output_fd, int error_fd)
      : output_(output_fd, error_fd, ::isatty(output_fd) == 1),
        error_fd_(error_fd),
        report_(ReportFor(options, output_fd)) {}

  void Decode(InputPlace place, std::string_view given, bool over_long) {
    // A termination noted while the last number was decoded: no other is started.
    EndIfTerminating();
    decoder_.KeepWithinBudget();
    const NumberInput input = ReadNumberInput(given, over_long);
    if (input.fault != InputFault::kNone) {
      Fault(place, given, input);
      return;
    }
    const bool wrong = input.check_digit_given && !ComputeCheckDigit(input.digits).valid;
    if (wrong) status_ = kSomeNumbersWrong;
    const Suggestions suggestions = wrong ? SuggestFor(input.digits, decoder_) : Suggestions{};
    report_->AppendNumber(output_.Buffer(),
                          DecodeNumber(decoder_, place, given, input, suggestions));
    output_.EndRecord();
  }

  void Finish() { output_.Flush(); }
  int Status() const { return status_; }
  RecordOutput& Out() { return output_; }

 private:
  void Fault(InputPlace place, std::string_view given, const NumberInput& input) {
    status_ = kSomeNumbersWrong;
    std::string& out = output_.Buffer();
    const std::size_t before = out.size();
    report_->AppendFault(out, place, given, input);
    if (out.size() != before) output_.EndRecord();
    std::string message = place.from == InputPlace::From::kLine ? "wiersz " : "argument ";
    message += std::to_string(place.number) + ": " + FaultMessage(input);
    TellUser(error_fd_, message);
  }

  RecordOutput output_;
  int error_fd_;
  NumberDecoder decoder_;
  std::unique_ptr<NumberReport> report_;
  int status_ = kAllNumbersRight;
};

void DecodeStandardInput(Session& session, int input_fd, int error_fd) {
  LineReader reader(input_fd);
  InputLine line;
  long long number = 0;
  while (reader.Next(line)) {
    ++number;
    if (line.skipped) continue;
    session.Decode({InputPlace::From::kLine, number}, line.text, line.over_long);
  }
  if (reader.Error() == 0) return;
  session.Finish();
  TellUser(error_fd, reader.Error() == EISDIR
                         ? std::string("standardowe wejście to katalog, a nie lista numerów")
                         : std::string("nie można czytać standardowego wejścia: ") +
                               std::strerror(reader.Error()));
  std::_Exit(kInputFailure);
}

// The folder that holds bazy/, as a message names it: the folder given, or the current one in
// full, which for the installed launcher is not where the user called it.
std::string DataPrefix(const DecodeOptions& options) {
  if (options.data_directory) return *options.data_directory + "/";
  char here[4096];
  if (::getcwd(here, sizeof here) == nullptr) return "";
  std::string prefix(here);
  if (prefix != "/") prefix += '/';
  return prefix;
}

bool ReadsStandardInput(const DecodeOptions& options) {
  return options.numbers.empty() ||
         std::find(options.numbers.begin(), options.numbers.end(), "-") != options.numbers.end();
}

bool IsOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

// What must hold before anything is read: a descriptor closed by the caller would otherwise be
// taken by the first data file opened, and read or written as if it were the user's.
int RefusalBeforeTheRun(const DecodeOptions& options, int input_fd, int output_fd, int error_fd) {
  if (!IsOpen(output_fd)) {
    TellUser(error_fd,
             std::string("nie można pisać na standardowe wyjście: ") + std::strerror(EBADF));
    return kOutputFailure;
  }
  if (!ReadsStandardInput(options)) return kAllNumbersRight;
  if (!IsOpen(input_fd)) {
    TellUser(error_fd,
             std::string("nie można czytać standardowego wejścia: ") + std::strerror(EBADF));
    return kInputFailure;
  }
  if (IsSameRegularFile(input_fd, output_fd)) {
    TellUser(error_fd,
             "standardowe wyjście to ten sam plik co standardowe wejście; dekodowanie czytałoby "
             "własny wynik jako numery");
    return kUsageError;
  }
  return kAllNumbersRight;
}

}  // namespace

int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd) {
  if (const int refused = RefusalBeforeTheRun(options, input_fd, output_fd, error_fd);
      refused != kAllNumbersRight)
    return refused;
  g_error_fd = error_fd;
  g_data_prefix = DataPrefix(options);
  if (options.data_directory) {
    if (::chdir(options.data_directory->c_str()) != 0) {
      TellUser(error_fd, "nie można otworzyć katalogu danych " + *options.data_directory + ": " +
                             std::strerror(errno));
      return kReferenceDataFailure;
    }
  }
  NameFilesWithoutCrLf(error_fd, g_data_prefix);
  const TerminationSignals signals;
  SetRuntimeErrorReporter(ReportReferenceFailure);
  Session session(options, output_fd, error_fd);
  g_output = &session.Out();
  if (options.numbers.empty()) DecodeStandardInput(session, input_fd, error_fd);
  long long argument = 0;
  for (const std::string& number : options.numbers) {
    ++argument;
    if (number == "-")
      DecodeStandardInput(session, input_fd, error_fd);
    else
      session.Decode({InputPlace::From::kArgument, argument}, number,
                     number.size() > kLongestNumberLine);
  }
  session.Finish();
  g_output = nullptr;
  SetRuntimeErrorReporter(nullptr);
  return session.Status();
}

}  // namespace trevo
