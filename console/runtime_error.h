#pragma once
// The one way the program ends on a failed file, directory or terminal operation: the terminal
// modes go back, the screen keeps its contents, one line "Runtime error NNN at XXXX:YYYY." goes
// to standard output and the exit code is NNN.
#include <cstdint>
#include <string>
#include <string_view>

namespace trevo {

// The error numbers a user sees, those of the PC's disk operating system.
enum DosError : int {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
};

// Where a failure happened: a stable code per operation, so that a report from a user can be
// traced. The segment names the module, the offset the step; the README lists them all.
struct ErrorPlace {
  std::uint16_t segment;
  std::uint16_t offset;
};

namespace places {
// Terminal output.
inline constexpr ErrorPlace kTerminalWrite{0x0001, 0x0010};
// Help launch.
inline constexpr ErrorPlace kHelpOpenDirectory{0x0002, 0x0010};
inline constexpr ErrorPlace kHelpCloseDirectory{0x0002, 0x0050};
// Reference lookup (one item), two-item lookup and series sheet share their step offsets.
inline constexpr std::uint16_t kOpenDirectoryStep = 0x0010;
inline constexpr std::uint16_t kOpenFileStep = 0x0020;
inline constexpr std::uint16_t kReadStep = 0x0030;
inline constexpr std::uint16_t kCloseFileStep = 0x0040;
inline constexpr std::uint16_t kCloseDirectoryStep = 0x0050;
inline constexpr std::uint16_t kReferenceLookup = 0x0003;
inline constexpr std::uint16_t kPairLookup = 0x0004;
inline constexpr std::uint16_t kSeriesSheet = 0x0005;
}  // namespace places

// Which kind of step failed decides how the system's error becomes a DOS error number.
enum class FileStep { kOpenDirectory, kOpenFile, kRead, kWrite, kClose };

int DosErrorFor(FileStep step, int errno_value);
std::string FormatRuntimeError(int code, ErrorPlace place);

// The terminal backend registers how it gives the terminal modes back before the report.
using TerminalRestorer = void (*)();
void SetRuntimeErrorRestorer(TerminalRestorer restorer);

// What a program without a screen needs to say about a failure in words of its own.
struct RuntimeErrorReport {
  int code;
  ErrorPlace place;
  int errno_value;           // 0 where no system call failed
  FileStep step;             // meaningful only with an errno value
  std::string_view subject;  // the file the failing step worked on, or ""
};
// Takes the place of the report line on standard output. A reporter that returns ends the
// program with `code`; the decode command's throws, so that the failure reaches the command as
// a value and the run unwinds.
using RuntimeErrorReporter = void (*)(const RuntimeErrorReport& report);
void SetRuntimeErrorReporter(RuntimeErrorReporter reporter);

// What standard error is told after the report line, by a program that can say the failure in
// words of its own (the file by its full name and the system's reason): the message without
// the program's name, or "" for the report line itself with the reason. It is told whenever
// standard error is not the file the report line went to; without a teller, only when no
// terminal showed the report line.
using RuntimeErrorTeller = std::string (*)(const RuntimeErrorReport& report);
void SetRuntimeErrorTeller(RuntimeErrorTeller teller);

// Names the file the steps within its lifetime work on, for a reporter to mention; the name
// must outlive it. Nests: the previous subject comes back when it ends.
class RuntimeErrorSubject {
 public:
  explicit RuntimeErrorSubject(std::string_view name);
  ~RuntimeErrorSubject();
  RuntimeErrorSubject(const RuntimeErrorSubject&) = delete;
  RuntimeErrorSubject& operator=(const RuntimeErrorSubject&) = delete;

 private:
  std::string_view previous_;
};

[[noreturn]] void RuntimeError(int code, ErrorPlace place);
[[noreturn]] void RuntimeErrorFromErrno(FileStep step, int errno_value, ErrorPlace place);

}  // namespace trevo
