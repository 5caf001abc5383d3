#pragma once
// `trevolankusmirado keepers`: the register of keeper markings that the user imports from the
// list the Agency publishes, which list is in use, and a marking's entries in it.
#include <ctime>
#include <string>
#include <vector>

namespace trevo {

struct KeepersOptions {
  enum class Action { kShow, kImport, kFind } action = Action::kShow;
  std::string file;                   // kImport: the workbook, CSV or TSV
  std::vector<std::string> markings;  // kFind: "PKPC", "PL-PKPC", "ČD"
};

// What the command writes and its exit status; the caller writes them.
struct KeepersAnswer {
  std::string out;
  std::string err;
  int status = 0;
};

// 0: imported, shown, every marking found; 1: a marking not in the register, or no register
// imported; 2: a marking that is no keeper marking; 4: the file not imported (the register
// imported before stays in use). `now` stamps an import.
KeepersAnswer RunKeepers(const KeepersOptions& options, std::time_t now);

// "2027-01-04T14:50:00Z"
std::string UtcTimeText(std::time_t time);

}  // namespace trevo
