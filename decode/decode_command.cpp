#include "decode/decode_command.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "console/runtime_error.h"
#include "decode/json_report.h"
#include "decode/line_reader.h"
#include "decode/number_decoder.h"
#include "decode/number_input.h"
#include "decode/suggestions.h"
#include "decode/text_report.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {

constexpr std::string_view kProgram = "trevolankusmirado: ";
constexpr std::size_t kFlushAt = 1 << 16;

// All of `text`, or the error that stopped it (0 when it all went out).
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

// Output gathered in a buffer and written in large blocks; a failed write ends the run like
// the screens' failed terminal write, with its error number.
class Output {
 public:
  explicit Output(int fd) : fd_(fd) {}
  std::string& Buffer() { return buffer_; }
  // The end of the last number written whole: a run stopped within a number gives no half of
  // it, which would be a broken JSON line.
  void Commit() { committed_ = buffer_.size(); }
  void FlushIfFull() {
    if (buffer_.size() >= kFlushAt) Flush();
  }
  void Flush() { Write(buffer_.size()); }
  void FlushCommitted() { Write(committed_); }

 private:
  void Write(std::size_t size) {
    const int error = WriteAll(fd_, std::string_view(buffer_).substr(0, size));
    buffer_.clear();
    committed_ = 0;
    if (error != 0) RuntimeErrorFromErrno(FileStep::kWrite, error, places::kTerminalWrite);
  }

  int fd_;
  std::size_t committed_ = 0;
  std::string buffer_;
};

// The run under way, for the report of a reference file that cannot be read: what was decoded
// before goes out first, then the message.
Output* g_output = nullptr;
int g_error_fd = STDERR_FILENO;
std::string g_data_prefix;

std::string ReferencePath(const RuntimeErrorReport& report, bool directory) {
  std::string path = g_data_prefix + std::string(kReferenceDirectory);
  if (!directory && !report.subject.empty()) path += "/" + std::string(report.subject);
  return path;
}

void ReportReferenceFailure(const RuntimeErrorReport& report) {
  Output* output = g_output;
  g_output = nullptr;  // a failed flush must not report itself through here again
  if (output != nullptr) output->FlushCommitted();
  std::string message(kProgram);
  if (report.errno_value == 0) {
    message += "błąd " + std::to_string(report.code);
  } else if (report.step == FileStep::kWrite) {
    message += "nie można pisać na standardowe wyjście: ";
    message += std::strerror(report.errno_value);
  } else {
    const bool directory = report.step == FileStep::kOpenDirectory ||
                           report.place.offset == places::kCloseDirectoryStep;
    const char* what = "nie można odczytać ";
    if (report.step == FileStep::kClose) what = "nie można zamknąć ";
    if (report.step == FileStep::kOpenDirectory || report.step == FileStep::kOpenFile)
      what = "nie można otworzyć ";
    message += what;
    message += directory ? "katalogu danych " : "pliku danych ";
    message += ReferencePath(report, directory) + ": " + std::strerror(report.errno_value);
  }
  message += "\n";
  WriteAll(g_error_fd, message);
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
      : output_(output_fd),
        error_fd_(error_fd),
        report_(ReportFor(options, output_fd)),
        interleave_(::isatty(output_fd) == 1) {}

  void Decode(InputPlace place, std::string_view given, bool over_long) {
    const NumberInput input = ReadNumberInput(given, over_long);
    if (input.fault != InputFault::kNone) {
      Fault(place, given, input);
      return;
    }
    const bool wrong = input.check_digit_given && !ComputeCheckDigit(input.digits).valid;
    if (wrong) status_ = std::max(status_, kSomeCheckDigitWrong);
    const Suggestions suggestions = wrong ? SuggestFor(input.digits, decoder_) : Suggestions{};
    report_->AppendNumber(output_.Buffer(),
                          DecodeNumber(decoder_, place, given, input, suggestions));
    output_.Commit();
    if (interleave_)
      output_.Flush();
    else
      output_.FlushIfFull();
  }

  void Finish() { output_.Flush(); }
  int Status() const { return status_; }
  Output& Out() { return output_; }

 private:
  void Fault(InputPlace place, std::string_view given, const NumberInput& input) {
    status_ = kSomeLineNoNumber;
    report_->AppendFault(output_.Buffer(), place, given, input);
    output_.Commit();
    // On a terminal the message stands next to where the number would have been.
    if (interleave_) output_.Flush();
    std::string message(kProgram);
    message += place.from == InputPlace::From::kLine ? "wiersz " : "argument ";
    message += std::to_string(place.number) + ": " + FaultMessage(input) + "\n";
    WriteAll(error_fd_, message);
  }

  Output output_;
  int error_fd_;
  NumberDecoder decoder_;
  std::unique_ptr<NumberReport> report_;
  bool interleave_;
  int status_ = kAllNumbersRight;
};

void DecodeStandardInput(Session& session, int input_fd, int error_fd) {
  LineReader reader(input_fd);
  InputLine line;
  long long number = 0;
  while (reader.Next(line)) {
    ++number;
    if (!line.over_long && IsSkippedListLine(line.text)) continue;
    session.Decode({InputPlace::From::kLine, number}, line.text, line.over_long);
  }
  if (reader.Error() != 0) {
    session.Finish();
    WriteAll(error_fd, std::string(kProgram) + "nie można czytać standardowego wejścia: " +
                           std::strerror(reader.Error()) + "\n");
    std::_Exit(DosErrorFor(FileStep::kRead, reader.Error()));
  }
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

}  // namespace

int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd) {
  g_error_fd = error_fd;
  g_data_prefix = DataPrefix(options);
  if (options.data_directory) {
    if (::chdir(options.data_directory->c_str()) != 0) {
      const int error = errno;
      WriteAll(error_fd, std::string(kProgram) + "nie można otworzyć katalogu danych " +
                             *options.data_directory + ": " + std::strerror(error) + "\n");
      return DosErrorFor(FileStep::kOpenDirectory, error);
    }
  }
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
