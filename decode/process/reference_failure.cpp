/*
 * Turns a failed step of reading the reference data into a message for the user and throws it.
 * While a ReferenceFailuresThrown lives, its handler gets the report, has ReferenceFailureMessage
 * build the text and throws that as a ReferenceDataFailure. The folder prefix reaches the handler
 * through a global, since the handler is passed the report alone.
 */
#include "decode/process/reference_failure.h"

#include <unistd.h>

#include <climits>
#include <cstring>
#include <utility>

#include "console/data_files.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {

std::string g_data_prefix;

[[noreturn]] void ThrowReferenceFailure(const RuntimeErrorReport& report) {
  throw ReferenceDataFailure{ReferenceFailureMessage(report, g_data_prefix)};
}

std::string Reason(int errno_value) {
  // The system's word for it is "No such device", which says nothing about a pipe.
  if (errno_value == kNotARegularFile)
    return "to nie jest zwykły plik, tylko urządzenie, potok lub gniazdo";
  return std::strerror(errno_value);
}

// The screens' report line, without its full stop, for a user who compares the two.
std::string ScreensReport(const RuntimeErrorReport& report) {
  std::string line = FormatRuntimeError(report.code, report.place);
  if (line.ends_with('.')) line.pop_back();
  return line;
}

}  // namespace

std::string CurrentFolderPrefix() {
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return "";
  std::string prefix(here);
  // The root already ends in its slash: "/" stays "/", while "/srv" becomes "/srv/".
  if (prefix != "/") prefix += '/';
  return prefix;
}

std::string ReferenceFailureMessage(const RuntimeErrorReport& report,
                                    std::string_view data_prefix) {
  // Without an errno there is no system reason to give, so the message carries just the screens'
  // report.
  if (report.errno_value == 0) return "błąd danych (" + ScreensReport(report) + ")";
  // The step kClose does not say what was being closed, so a folder's close is told by its place's
  // offset.
  const bool directory =
      report.step == FileStep::kOpenDirectory || report.place.offset == places::kCloseDirectoryStep;
  std::string message = "nie można odczytać ";
  if (report.step == FileStep::kClose) message = "nie można zamknąć ";
  if (report.step == FileStep::kOpenDirectory || report.step == FileStep::kOpenFile)
    message = "nie można otworzyć ";
  message += directory ? "katalogu danych " : "pliku danych ";
  message += data_prefix;
  message += kReferenceDirectory;
  if (!directory && !report.subject.empty()) {
    message += '/';
    message += report.subject;
  }
  message += ": " + Reason(report.errno_value) + " (" + ScreensReport(report) + ")";
  return message;
}

ReferenceFailuresThrown::ReferenceFailuresThrown(std::string data_prefix) {
  // The prefix is set before the handler that reads it goes in.
  g_data_prefix = std::move(data_prefix);
  SetRuntimeErrorReporter(ThrowReferenceFailure);
}

ReferenceFailuresThrown::~ReferenceFailuresThrown() {
  // No earlier reporter is put back, so two of these must not overlap.
  SetRuntimeErrorReporter(nullptr);
  g_data_prefix.clear();
}

}  // namespace trevo
