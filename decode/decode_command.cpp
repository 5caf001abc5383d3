#include "decode/decode_command.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <utility>

#include "console/data_files.h"
#include "console/termination.h"
#include "console/unique_fd.h"
#include "decode/input/input_is_output.h"
#include "decode/input/line_reader.h"
#include "decode/input/number_column.h"
#include "decode/input/number_input.h"
#include "decode/input/operands.h"
#include "decode/input/sheet_reader.h"
#include "decode/outcome/keeper_view.h"
#include "decode/outcome/number_decoder.h"
#include "decode/outcome/number_report.h"
#include "decode/output/json_report.h"
#include "decode/output/number_columns.h"
#include "decode/output/short_report.h"
#include "decode/output/table_report.h"
#include "decode/output/text_report.h"
#include "decode/output/train_summary.h"
#include "decode/process/fd_write.h"
#include "decode/process/line_end_check.h"
#include "decode/process/record_output.h"
#include "decode/process/reference_failure.h"
#include "decode/process/termination_signals.h"
#include "lookup/reference_file.h"
#include "marking/completions.h"
#include "marking/reference_index.h"
#include "marking/slips.h"
#include "series/series_index.h"

namespace trevo {

namespace {

bool ColoursWanted(const DecodeOptions& options, int output_fd) {
  return options.terminal_has_colours && ::isatty(output_fd) == 1 &&
         std::getenv("NO_COLOR") == nullptr;
}

std::unique_ptr<NumberReport> ReportFor(const DecodeOptions& options, int output_fd,
                                        const std::string& output_path) {
  switch (options.format) {
    case OutputFormat::kText:
      return std::make_unique<TextReport>(
          TextStyle{ColoursWanted(options, output_fd), options.all});
    case OutputFormat::kShort: return MakeShortReport();
    case OutputFormat::kJson: return std::make_unique<JsonReport>();
    case OutputFormat::kCsv: return MakeDelimitedReport(',');
    case OutputFormat::kTsv: return MakeDelimitedReport('\t');
    case OutputFormat::kXlsx: return MakeWorkbookReport(output_path);
    case OutputFormat::kSummary: return MakeSummaryOnlyReport();
  }
  return nullptr;
}

// An input to decode: where it is from, what it says, the sheet row it stands in.
struct Input {
  InputPlace place;
  std::string_view given;
  SheetCells sheet;
};

class Session {
 public:
  Session(const DecodeOptions& options, int output_fd, int error_fd, const std::string& output_path,
          RunRegister& keepers)
      : output_(output_fd, ::isatty(output_fd) == 1),
        error_fd_(error_fd),
        keepers_(keepers),
        report_(ReportFor(options, output_fd, output_path)),
        summary_wanted_(options.summary || options.format == OutputFormat::kSummary) {}

  // `fault` stands for the reading of an input that is no number whatever it says.
  void Decode(const Input& in, bool over_long, InputFault fault = InputFault::kNone) {
    // A termination noted while the last number was decoded: no other is started.
    EndIfTerminating();
    decoder_.KeepWithinBudget();
    NumberInput input;
    if (fault == InputFault::kNone)
      input = ReadNumberInput(in.given, over_long);
    else
      input.fault = fault;
    if (input.fault != InputFault::kNone) {
      Fault(in, input);
      return;
    }
    if (input.unknown_count > 0) {
      Complete(in, input);
      return;
    }
    const bool wrong = input.check_digit_given && !ComputeCheckDigit(input.digits).valid;
    if (wrong) status_ = std::max(status_, kSomeNumbersWrong);
    const bool painted = !input.painted.Empty();
    // The data in memory only for what needs it: a plain list never reads it.
    const ReferenceIndex* index = wrong || painted ? &Index() : nullptr;
    PaintedView view = painted ? ReadPainted(input.painted, input.digits, *index) : PaintedView{};
    CheckPaintedKeeper(view, keepers_);
    if (!view.consistency.Agrees()) status_ = std::max(status_, kSomeNumbersWrong);
    std::optional<RankedSlips> slips;
    if (wrong) slips = RankSlips(input.digits, input.painted, *index);
    DecodedNumber number =
        DecodeNumber(decoder_, in.place, in.given, input, slips ? &*slips : nullptr, view, index);
    number.sheet = in.sheet;
    report_->AppendNumber(output_.Buffer(), number);
    output_.EndRecord();
    if (summary_wanted_) {
      filler_.Fill(columns_, number);
      summary_.Add(in.place, wrong, columns_);
    }
  }

  // Letters looked up for their codes.
  void FindMarking(InputPlace place, std::string_view given) {
    EndIfTerminating();
    PaintedParts parts;
    const WordReading reading = AddPaintedWord(parts, given);
    // A capital alone is a freight category if it can be, else a coach's letter.
    PaintedParts as_coach = parts;
    SettleParts(parts, false);
    SettleParts(as_coach, true);
    if (!parts.letters) parts = std::move(as_coach);
    if (reading.fault != WordFault::kNone || !parts.letters) {
      NumberInput input;
      input.fault = InputFault::kWord;
      input.word = reading.fault != WordFault::kNone
                       ? reading
                       : WordReading{WordFault::kNotLetters, std::string(given), {}};
      Fault({place, given, {}}, input);
      return;
    }
    const LetterMarking& letters = *parts.letters;
    const bool coach = letters.form == LetterMarking::Form::kCoach;
    const LetterExplanation explanation = ExplainByForm(letters);
    const CodeSearch codes = coach ? CodeSearch{} : FindCodes(letters.international, Index());
    if (!codes.exact) status_ = std::max(status_, kSomeNumbersWrong);
    report_->AppendMarking(output_.Buffer(), {place, given, letters, explanation, coach, codes});
    output_.EndRecord();
  }

  // An input that could not be read at all: the run goes on with the next, and ends with the
  // input failure's status.
  void InputFailed(const std::string& message) { Skip(message, kInputFailure); }
  // An input the command line asks the impossible of (a column its header lacks): the same,
  // with the usage error's status unless a worse one stands.
  void InputMisused(const std::string& message) { Skip(message, kUsageError); }

  // The summary and the end of an output that is no stream; "" or what went wrong.
  std::string Finish() {
    std::string& out = output_.Buffer();
    const std::size_t before = out.size();
    std::string failure = report_->Finish(out, summary_wanted_ ? &summary_ : nullptr);
    if (out.size() != before) output_.EndRecord();
    output_.Flush();
    return failure;
  }
  int Status() const { return status_; }
  // The errno of a write of the output that failed, after which no more is decoded; or 0.
  int OutputFailure() const { return output_.Failure(); }
  // Whole records before a message that ends the run.
  void FlushWhole() { output_.Flush(); }

 private:
  // Exactly one number fits, or the line is not settled.
  void Complete(const Input& in, const NumberInput& input) {
    const ReferenceIndex& index = Index();
    const std::vector<Completion> found =
        trevo::Complete(input.digits, input.check_digit_given, input.painted, index);
    if (found.size() != 1) status_ = std::max(status_, kSomeNumbersWrong);
    PaintedView view = ReadPaintedBesideUnknown(input.painted, input.digits);
    CheckPaintedKeeper(view, keepers_);
    if (!view.consistency.Agrees()) status_ = std::max(status_, kSomeNumbersWrong);
    if (report_->AppendCompletions(output_.Buffer(),
                                   {in.place, in.given, input, view, found, index})) {
      output_.EndRecord();
      // The summary counts the line in every format alike: read, and no one number.
      if (summary_wanted_) summary_.AddFault(in.place);
      return;
    }
    // A row of a sheet is one number: the numbers that fit go to the user instead, and the row
    // keeps its place with that said in its error.
    status_ = std::max(status_, kSomeNumbersWrong);
    Unsettled(in, input,
              "nieczytelne cyfry; pasujących numerów: " + std::to_string(found.size()) +
                  " (wypisują je formaty text i json)");
  }

  void Skip(const std::string& message, int status) {
    output_.Flush();
    TellUser(error_fd_, message);
    if (status_ != kInputFailure) status_ = status;
  }

  const ReferenceIndex& Index() {
    if (!index_) index_ = std::make_unique<ReferenceIndex>();
    return *index_;
  }

  void Fault(const Input& in, const NumberInput& input) {
    status_ = std::max(status_, kSomeNumbersWrong);
    Unsettled(in, input, FaultMessage(input));
  }

  // An input that gives no one number: its row where the format keeps rows, its message on
  // standard error.
  void Unsettled(const Input& in, const NumberInput& input, const std::string& message) {
    std::string& out = output_.Buffer();
    const std::size_t before = out.size();
    report_->AppendFault(out, {in.place, in.given, input, in.sheet, message});
    if (out.size() != before) output_.EndRecord();
    if (summary_wanted_) summary_.AddFault(in.place);
    TellUser(error_fd_, PlaceText(in.place) + ": " + message);
  }

  RecordOutput output_;
  int error_fd_;
  RunRegister& keepers_;
  NumberDecoder decoder_;
  std::unique_ptr<ReferenceIndex> index_;
  std::unique_ptr<NumberReport> report_;
  bool summary_wanted_;
  TrainSummary summary_;
  ColumnValues columns_;
  ColumnFiller filler_;
  int status_ = kAllNumbersRight;
};

// What a failed read of an input says: `what` is what a directory in its place is not.
std::string ReadFailure(std::string_view file, int error, std::string_view what) {
  const std::string name = file.empty() ? std::string("standardowe wejście") : std::string(file);
  if (error == EISDIR) return name + " to katalog, a nie " + std::string(what);
  return (file.empty() ? std::string("nie można czytać standardowego wejścia")
                       : "nie można czytać pliku " + name) +
         ": " + std::strerror(error);
}

// The lines of a list, one number a line.
void DecodeList(Session& session, int fd, std::string_view file) {
  LineReader reader(fd);
  InputLine line;
  long long number = 0;
  while (session.OutputFailure() == 0 && reader.Next(line)) {
    ++number;
    if (line.skipped) continue;
    session.Decode({{InputPlace::From::kLine, number, file}, line.text, {}}, line.over_long);
  }
  if (reader.Error() != 0) session.InputFailed(ReadFailure(file, reader.Error(), "lista numerów"));
}

// The rows of a sheet, the number in the cell its column gives.
void DecodeSheet(Session& session, int fd, std::string_view file, const DecodeOptions& options,
                 bool tabs) {
  SheetSettings settings;
  settings.delimiter = options.delimiter;
  if (!settings.delimiter && tabs) settings.delimiter = '\t';
  settings.header = options.header;
  SheetReader reader(fd, settings);
  const std::vector<std::string>& header = reader.Header();
  NumberColumn column;
  std::string fault;
  if (!column.Choose(options.column, header, fault)) {
    session.InputMisused((file.empty() ? std::string("standardowe wejście") : std::string(file)) +
                         ": " + fault);
    return;
  }
  SheetRow row;
  while (session.OutputFailure() == 0 && reader.Next(row)) {
    Input report{{InputPlace::From::kLine, row.line, file},
                 {},
                 {&row.cells, header.empty() ? nullptr : &header}};
    if (row.over_long) {
      session.Decode(report, false, InputFault::kRowTooLong);
      continue;
    }
    const std::optional<std::size_t> at = column.For(row);
    if (!at) {
      session.Decode(report, false, InputFault::kNoNumberInRow);
      continue;
    }
    static const std::string kNoCell;
    const std::string& cell = *at < row.cells.size() ? row.cells[*at] : kNoCell;
    report.given = cell;
    session.Decode(report, cell.size() > kLongestNumberLine);
  }
  if (reader.Error() != 0) session.InputFailed(ReadFailure(file, reader.Error(), "arkusz"));
}

bool ReadAsSheet(const DecodeOptions& options, std::string_view file) {
  if (options.input == InputFormat::kByName) return NamesSheet(file);
  return options.input == InputFormat::kSheet;
}

void DecodeInput(Session& session, int fd, std::string_view file, const DecodeOptions& options) {
  if (ReadAsSheet(options, file))
    DecodeSheet(session, fd, file, options, NamesTabSheet(file));
  else
    DecodeList(session, fd, file);
}

// A file operand, opened from where the command was called.
void DecodeFile(Session& session, int caller_fd, const std::string& name,
                const DecodeOptions& options) {
  const UniqueFd file(::openat(caller_fd, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!file.Valid()) {
    const int error = errno;
    // A pipe with no writer yet holds the open until a termination interrupts it.
    if (error == EINTR) EndIfTerminating();
    std::string message = "nie można otworzyć pliku " + name + ": " + std::strerror(error);
    if (error == ENOENT && MayBeMeantAsNumber(name))
      message += "; jako numer: " + FaultMessage(ReadNumberInput(name));
    session.InputFailed(message);
    return;
  }
  DecodeInput(session, file.Get(), name, options);
}

bool ReadsStandardInput(const DecodeOptions& options) {
  if (options.subject == DecodeOptions::Subject::kMarkings) return false;
  return options.operands.empty() ||
         std::find(options.operands.begin(), options.operands.end(), "-") != options.operands.end();
}

bool IsOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

// A file operand that is the output file: the run would read what it writes.
std::optional<std::string> FileReadAsOutput(const DecodeOptions& options, int caller_fd,
                                            int output_fd) {
  if (options.subject == DecodeOptions::Subject::kMarkings) return std::nullopt;
  for (const std::string& operand : options.operands) {
    if (KindOfOperand(operand) != OperandKind::kFile) continue;
    const UniqueFd file(
        ::openat(caller_fd, operand.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Valid() && IsSameRegularFile(file.Get(), output_fd)) return operand;
  }
  return std::nullopt;
}

// What must hold before anything is read: a descriptor closed by the caller would otherwise be
// taken by the first data file opened, and read or written as if it were the user's.
int RefusalBeforeTheRun(const DecodeOptions& options, int input_fd, int output_fd, int error_fd,
                        int caller_fd) {
  if (!IsOpen(output_fd)) {
    TellUser(error_fd,
             std::string("nie można pisać na standardowe wyjście: ") + std::strerror(EBADF));
    return kOutputFailure;
  }
  if (const std::optional<std::string> same = FileReadAsOutput(options, caller_fd, output_fd)) {
    TellUser(error_fd, "wyjście to ten sam plik co " + *same +
                           "; dekodowanie czytałoby własny wynik jako numery");
    return kUsageError;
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

// A usage the command line parser cannot see: a workbook with nowhere to go, a summary inside
// a sheet of rows.
std::string MisusedFormat(const DecodeOptions& options) {
  if (options.format == OutputFormat::kXlsx && !options.output_file)
    return "skoroszyt (--format xlsx) zapisuje się tylko do pliku: -o PLIK.xlsx";
  if (options.summary &&
      (options.format == OutputFormat::kCsv || options.format == OutputFormat::kTsv))
    return "--summary nie mieści się w arkuszu CSV ani TSV; podsumowanie daje --format summary "
           "albo --format xlsx --summary (drugi arkusz)";
  return "";
}

// The current folder as a message names the data in it; a folder whose name is too long to be
// told is left unnamed, the data's names being right relative to it.
std::string CurrentFolderPrefix() {
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return "";
  std::string prefix(here);
  if (prefix != "/") prefix += '/';
  return prefix;
}

// The output file of a stream output, opened without emptying it: whether it is also an input
// is told first.
UniqueFd OpenOutputFile(const std::string& name, int caller_fd, int error_fd) {
  UniqueFd file(::openat(caller_fd, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
  if (!file.Valid()) {
    const int error = errno;
    TellUser(error_fd, "nie można otworzyć pliku wyjścia " + name + ": " + std::strerror(error));
  }
  return file;
}

// The data folder the lookups read for the length of a run, the series index they ask, and
// the reference failures thrown to the command; all given back however the run ends.
class RunSettings {
 public:
  RunSettings(int data_folder_fd, std::string data_prefix) : failures_(std::move(data_prefix)) {
    UseDataFolder(data_folder_fd);
    UseSeriesIndex(&series_index_);
  }
  ~RunSettings() {
    UseSeriesIndex(nullptr);
    UseDataFolder(AT_FDCWD);
  }
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;

 private:
  ReferenceFailuresThrown failures_;
  // A list of many type numbers reads each series file once, not once for each of them.
  SeriesIndex series_index_;
};

// Every operand, or standard input alone when there are none.
void DecodeOperands(Session& session, const DecodeOptions& options, int input_fd, int caller_fd) {
  const bool markings = options.subject == DecodeOptions::Subject::kMarkings;
  if (options.operands.empty() && !markings) DecodeInput(session, input_fd, "", options);
  long long argument = 0;
  for (const std::string& operand : options.operands) {
    if (session.OutputFailure() != 0) return;
    ++argument;
    if (markings) {
      session.FindMarking({InputPlace::From::kArgument, argument, ""}, operand);
      continue;
    }
    switch (KindOfOperand(operand)) {
      case OperandKind::kStandardInput: DecodeInput(session, input_fd, "", options); break;
      case OperandKind::kFile: DecodeFile(session, caller_fd, operand, options); break;
      case OperandKind::kNumber: {
        session.Decode({{InputPlace::From::kArgument, argument, ""}, operand, {}},
                       operand.size() > kLongestNumberLine);
        break;
      }
    }
  }
}

}  // namespace

int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd) {
  if (const std::string misuse = MisusedFormat(options); !misuse.empty()) {
    TellUser(error_fd, misuse);
    return kUsageError;
  }
  // A register given for the run that cannot be read stops it before any output is touched.
  RunRegister keepers([error_fd](std::string_view message) { TellUser(error_fd, message); },
                      std::time(nullptr));
  if (options.keepers_file) {
    if (const std::string failure = keepers.ReadGiven(*options.keepers_file); !failure.empty()) {
      TellUser(error_fd, failure);
      return kUsageError;
    }
  }
  int caller_error = 0;
  const UniqueFd caller = OpenDirectoryHandle(AT_FDCWD, ".", caller_error);
  const int caller_fd = caller.Valid() ? caller.Get() : AT_FDCWD;
  UniqueFd output_file;
  // A workbook is written by its library when the run ends; its file is opened here too, so
  // that a folder that does not exist or an input named as the output is told before the run.
  // The current folder never changes, so the name the user gave is the library's too.
  const bool workbook = options.format == OutputFormat::kXlsx;
  if (options.output_file) {
    output_file = OpenOutputFile(*options.output_file, caller_fd, error_fd);
    if (!output_file.Valid()) return kOutputFailure;
    if (!workbook) output_fd = output_file.Get();
  }
  const int written_fd = output_file.Valid() ? output_file.Get() : output_fd;
  if (const int refused = RefusalBeforeTheRun(options, input_fd, written_fd, error_fd, caller_fd);
      refused != kAllNumbersRight)
    return refused;
  if (output_file.Valid() && !workbook && ::ftruncate(output_file.Get(), 0) != 0) {
    const int error = errno;
    TellUser(error_fd, "nie można opróżnić pliku wyjścia " + *options.output_file + ": " +
                           std::strerror(error));
    return kOutputFailure;
  }
  UniqueFd data_folder;
  if (options.data_directory) {
    int error = 0;
    data_folder = OpenDirectoryHandle(caller_fd, options.data_directory->c_str(), error);
    if (!data_folder.Valid()) {
      TellUser(error_fd, "nie można otworzyć katalogu danych " + *options.data_directory + ": " +
                             std::strerror(error));
      return kReferenceDataFailure;
    }
  }
  const int data_fd = data_folder.Valid() ? data_folder.Get() : AT_FDCWD;
  const std::string data_prefix =
      options.data_directory ? *options.data_directory + "/" : CurrentFolderPrefix();
  NameFilesWithoutCrLf(data_fd, error_fd, data_prefix);
  const TerminationSignals signals;
  const RunSettings settings(data_fd, data_prefix);
  Session session(options, output_fd, error_fd, options.output_file.value_or(""), keepers);
  try {
    DecodeOperands(session, options, input_fd, caller_fd);
  } catch (const ReferenceDataFailure& failure) {
    // The numbers decoded before go out first, then the message.
    session.FlushWhole();
    TellUser(error_fd, failure.message);
    return kReferenceDataFailure;
  }
  if (const int error = session.OutputFailure(); error != 0) {
    TellUser(error_fd,
             std::string("nie można pisać na standardowe wyjście: ") + std::strerror(error));
    return kOutputFailure;
  }
  const std::string failure = session.Finish();
  if (const int error = session.OutputFailure(); error != 0) {
    TellUser(error_fd,
             std::string("nie można pisać na standardowe wyjście: ") + std::strerror(error));
    return kOutputFailure;
  }
  if (!failure.empty()) {
    TellUser(error_fd, "nie można zapisać skoroszytu " + *options.output_file + ": " + failure);
    return kOutputFailure;
  }
  return session.Status();
}

}  // namespace trevo
