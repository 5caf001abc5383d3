#pragma once
// What the decode command says when the reference data cannot be read: the folder or file by
// its full name, the reason, and the screens' error number and place for the same failure.
#include <string>
#include <string_view>

#include "console/runtime_error.h"

namespace trevo {

// The current folder as a message names the data in it, with its "/"; a folder whose name is
// too long to be told is left unnamed, the data's names being right relative to it.
std::string CurrentFolderPrefix();

// `data_prefix` is the folder that holds bazy/, with its "/".
std::string ReferenceFailureMessage(const RuntimeErrorReport& report, std::string_view data_prefix);

// A step of the reference data that failed, as the command tells it.
struct ReferenceDataFailure {
  std::string message;
};

// While one lives, a failed step of the reference data throws a ReferenceDataFailure with its
// message, out of the lookup that failed, instead of ending the process there. The prefix is
// process-wide, since the lookups that fail know no folder.
class ReferenceFailuresThrown {
 public:
  explicit ReferenceFailuresThrown(std::string data_prefix);
  ~ReferenceFailuresThrown();
  ReferenceFailuresThrown(const ReferenceFailuresThrown&) = delete;
  ReferenceFailuresThrown& operator=(const ReferenceFailuresThrown&) = delete;
};

}  // namespace trevo
