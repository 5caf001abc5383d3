/*
 * Picks the wording by the segment of the place where the failure happened: data lookups are
 * passed on, the help folder's message is built here, and other segments give "".
 */
#include "app/screens_failure.h"

#include <cstring>

#include "decode/process/reference_failure.h"
#include "shell/help_launch.h"

namespace trevo {

std::string ScreensFailureMessage(const RuntimeErrorReport& report, std::string_view data_prefix) {
  switch (report.place.segment) {
    case places::kReferenceLookup:
    case places::kPairLookup:
    case places::kSeriesSheet: return ReferenceFailureMessage(report, data_prefix);
    default: break;
  }
  // Only the segment is compared, so opening and closing the help folder both pass; without an
  // errno there is no reason to quote.
  if (report.place.segment != places::kHelpOpenDirectory.segment || report.errno_value == 0)
    return "";
  std::string report_line = FormatRuntimeError(report.code, report.place);
  if (report_line.ends_with('.')) report_line.pop_back();
  const bool closing = report.step == FileStep::kClose;
  return std::string(closing ? "nie można zamknąć" : "nie można otworzyć") + " katalogu pomocy " +
         std::string(data_prefix) + kHelpDirectory + ": " + std::strerror(report.errno_value) +
         " (" + report_line + ")";
}

}  // namespace trevo
