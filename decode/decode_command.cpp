#include "decode/decode_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "console/data_files.h"
#include "console/unique_fd.h"
#include "decode/command_run.h"
#include "decode/input/input_is_output.h"
#include "decode/input/operands.h"
#include "decode/operand_sources.h"
#include "decode/outcome/keeper_view.h"
#include "decode/outcome/outcome.h"
#include "decode/outcome/status.h"
#include "decode/output/xlsx_loading.h"
#include "decode/process/fd_write.h"
#include "decode/process/output_file.h"
#include "decode/session.h"

namespace trevo {

namespace {

bool ReadsStandardInput(const DecodeOptions& options) {
  return options.operands.empty() ||
         std::find(options.operands.begin(), options.operands.end(), "-") != options.operands.end();
}

// A file operand that is the output file: the run would read what it writes.
std::optional<std::string> FileReadAsOutput(const DecodeOptions& options, int caller_fd,
                                            int output_fd) {
  for (const std::string& operand : options.operands) {
    if (KindOfOperand(operand) != OperandKind::kFile) continue;
    if (NamesSameRegularFile(caller_fd, operand.c_str(), output_fd)) return operand;
  }
  return std::nullopt;
}

// What must hold before anything is read: a descriptor closed by the caller would otherwise be
// taken by the first data file opened, and read or written as if it were the user's. `output_fd`
// is the file already under the output's name (-1 for none), else standard output.
std::optional<Verdict> RefusalBeforeTheRun(const DecodeOptions& options, int input_fd,
                                           int output_fd, int error_fd, int caller_fd) {
  if (!options.output_file && !IsOpen(output_fd)) {
    TellUser(error_fd, OutputFailureMessage(EBADF));
    return Verdict::kOutputUnwritable;
  }
  if (const std::optional<std::string> same = FileReadAsOutput(options, caller_fd, output_fd)) {
    TellUser(error_fd, "wyjście to ten sam plik co " + *same +
                           "; dekodowanie czytałoby własny wynik jako numery");
    return Verdict::kMisused;
  }
  if (!ReadsStandardInput(options)) return std::nullopt;
  if (!IsOpen(input_fd)) {
    TellUser(error_fd,
             std::string("nie można czytać standardowego wejścia: ") + std::strerror(EBADF));
    return Verdict::kInputUnreadable;
  }
  if (IsSameRegularFile(input_fd, output_fd)) {
    TellUser(error_fd,
             "standardowe wyjście to ten sam plik co standardowe wejście; dekodowanie czytałoby "
             "własny wynik jako numery");
    return Verdict::kMisused;
  }
  return std::nullopt;
}

// A usage the command line parser cannot see: a workbook with nowhere to go, a summary inside
// a sheet of rows.
std::optional<std::string> MisusedFormat(const DecodeOptions& options) {
  if (options.format == OutputFormat::kXlsx && !options.output_file)
    return "skoroszyt (--format xlsx) zapisuje się tylko do pliku: -o PLIK.xlsx";
  if (options.summary &&
      (options.format == OutputFormat::kCsv || options.format == OutputFormat::kTsv))
    return "--summary nie mieści się w arkuszu CSV ani TSV; podsumowanie daje --format summary "
           "albo --format xlsx --summary (drugi arkusz)";
  return std::nullopt;
}

// A data file the output would replace: the run would destroy what it reads.
std::optional<std::string> DataFileReplaced(const DataFolder& data, const OutputFile& output) {
  if (output.ExistingFd() < 0) return std::nullopt;
  return data.FileThatIs(output.ExistingFd());
}

SourceOptions SourceOptionsOf(const DecodeOptions& options) {
  SourceOptions source;
  source.format = options.input;
  source.delimiter = options.delimiter;
  source.header = options.header;
  source.column = options.column;
  source.encoding = options.encoding;
  return source;
}

bool WritesATable(const DecodeOptions& options) {
  return options.format == OutputFormat::kCsv || options.format == OutputFormat::kTsv ||
         options.format == OutputFormat::kXlsx;
}

// For each operand, for each input of its source: the outcome to the session. Until a write of
// the output fails.
void DecodeOperands(Session& session, Interpreter& interpreter, OperandSources& sources) {
  for (std::size_t operand = 0; operand < sources.Count(); ++operand) {
    const std::unique_ptr<Source> source = sources.Open(operand);
    Input input;
    while (session.OutputFailure() == 0 && source->Next(input))
      session.Take(input, interpreter.Interpret(input));
    if (session.OutputFailure() != 0) return;
    if (const std::optional<SourceFailure> failure = source->Failure()) session.Take(*failure);
  }
}

}  // namespace

int RunDecode(const DecodeOptions& options, int input_fd, int output_fd, int error_fd) {
  if (const std::optional<std::string> misuse = MisusedFormat(options)) {
    TellUser(error_fd, *misuse);
    return StatusOf(Verdict::kMisused);
  }
  // A workbook that cannot be written is said before anything is made for it.
  if (options.format == OutputFormat::kXlsx)
    if (const std::optional<std::string> missing = XlsxLibraryMissing()) {
      TellUser(error_fd, *missing);
      return StatusOf(Verdict::kOutputUnwritable);
    }
  // A register given for the run that cannot be read stops it before any output is touched.
  RunRegister keepers([error_fd](std::string_view message) { TellUser(error_fd, message); },
                      std::time(nullptr));
  if (options.keepers_file) {
    if (const std::string failure = keepers.ReadGiven(*options.keepers_file); !failure.empty()) {
      TellUser(error_fd, failure);
      return StatusOf(Verdict::kMisused);
    }
  }
  int caller_error = 0;
  const UniqueFd caller = OpenDirectoryHandle(AT_FDCWD, ".", caller_error);
  const int caller_fd = caller.Valid() ? caller.Get() : AT_FDCWD;
  // Written beside the file and renamed over it at the end; a workbook is written by its
  // library, into the file beside.
  const bool workbook = options.format == OutputFormat::kXlsx;
  std::unique_ptr<OutputFile> output_file;
  if (options.output_file) {
    std::string error;
    output_file = OutputFile::Open(*options.output_file, workbook, error);
    if (!output_file) {
      TellUser(error_fd, "nie można otworzyć pliku wyjścia " + *options.output_file + ": " + error);
      return StatusOf(Verdict::kOutputUnwritable);
    }
    if (!workbook) output_fd = output_file->WriteFd();
  }
  if (const std::optional<Verdict> refused = RefusalBeforeTheRun(
          options, input_fd, output_file ? output_file->ExistingFd() : output_fd, error_fd,
          caller_fd))
    return StatusOf(*refused);
  // Before the input makes the run wait, what was decoded goes out, not when 64 KiB are ready;
  // a word about the reading goes among the lines' messages, or at once before the run.
  Session* session_of_run = nullptr;
  SourceOptions source_options = SourceOptionsOf(options);
  source_options.when_waiting = [&session_of_run] {
    if (session_of_run != nullptr) session_of_run->Flush();
  };
  source_options.tell = [&session_of_run, error_fd](std::string_view message) {
    if (session_of_run != nullptr)
      session_of_run->Note(message);
    else
      TellUser(error_fd, message);
  };
  OperandSources sources(options.operands, source_options, input_fd, caller_fd);
  // One table holds inputs of one shape: told by their first rows, before anything is written.
  if (WritesATable(options) && sources.Count() > 1)
    if (const std::optional<std::string> differ = sources.ShapesDiffer()) {
      TellUser(error_fd, *differ);
      return StatusOf(Verdict::kMisused);
    }
  const std::optional<DataFolder> data =
      OpenDataFolder(options.data_directory, caller_fd, error_fd);
  if (!data) return StatusOf(Verdict::kDataUnreadable);
  if (output_file)
    if (const std::optional<std::string> replaced = DataFileReplaced(*data, *output_file)) {
      TellUser(error_fd, "wyjście to plik danych " + *replaced +
                             "; dekodowanie zniszczyłoby dane, z których czyta");
      return StatusOf(Verdict::kMisused);
    }
  const DataRun run(*data);
  // What the decoder and the writer keep to answer sooner, within one bound.
  CacheBudget budget;
  const std::unique_ptr<Writer> writer = MakeWriter(
      options.format, {ColoursWanted(options.terminal_has_colours, output_fd, options.colours),
                       options.all, output_file ? output_file->WritePath() : "",
                       options.output_delimiter.value_or(','), options.byte_order_mark, &budget});
  Session session(*writer, output_fd, error_fd,
                  options.summary || options.format == OutputFormat::kSummary);
  session_of_run = &session;
  Interpreter interpreter(writer->ListsCompletions(), budget);
  interpreter.CheckKeepersWith(keepers);
  try {
    DecodeOperands(session, interpreter, sources);
  } catch (const ReferenceDataFailure& failure) {
    // The numbers decoded before go out first, then the message.
    session.Flush();
    TellUser(error_fd, failure.message);
    return StatusOf(Verdict::kDataUnreadable);
  } catch (const std::bad_alloc&) {
    // Under a limit of memory: the numbers decoded whole go out, then the message, never an
    // abort.
    session.Flush();
    TellUser(error_fd, kOutOfMemoryMessage);
    return kOutOfMemory;
  }
  std::optional<std::string> unwritten;
  if (session.OutputFailure() == 0) unwritten = session.Finish();
  if (const int error = session.OutputFailure(); error != 0) {
    session.Flush();  // the messages of the lines before
    TellUser(error_fd, options.output_file ? "nie można pisać do pliku wyjścia " +
                                                 *options.output_file + ": " + std::strerror(error)
                                           : OutputFailureMessage(error));
    return StatusOf(Verdict::kOutputUnwritable);
  }
  if (unwritten) {
    TellUser(error_fd, "nie można zapisać skoroszytu " + *options.output_file + ": " + *unwritten);
    return StatusOf(Verdict::kOutputUnwritable);
  }
  const int status = session.Status();
  // A run that read everything it was given replaces the file; one that could not (a usage
  // error, an input that could not be read) leaves it as it was.
  if (output_file && status <= StatusOf(Verdict::kNoNumber))
    if (const std::optional<std::string> failed = output_file->Commit()) {
      TellUser(error_fd,
               "nie można zapisać pliku wyjścia " + *options.output_file + ": " + *failed);
      return StatusOf(Verdict::kOutputUnwritable);
    }
  return status;
}

}  // namespace trevo
