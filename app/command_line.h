#pragma once
// The program's arguments: none starts the screens; `decode` decodes numbers without them;
// `keepers` keeps the register of keeper markings.
#include <iosfwd>
#include <string>

#include "decode/decode_command.h"
#include "decode/marking_command.h"
#include "keepers/keepers_command.h"

namespace trevo {

struct CommandLine {
  enum class Action { kScreens, kDecode, kMarking, kKeepers, kEnd } action = Action::kScreens;
  int exit_code = 0;  // for kEnd: after the help, the version or a usage error
  // The folder that holds bazy/ and pomoc/, where the screens start ("": where they are).
  std::string data_directory;
  DecodeOptions decode;
  MarkingOptions marking;
  KeepersOptions keepers;
};

// Help and version go to `out`, a usage error to `err`, as GNU tools do; a usage error is
// kUsageError. `default_data` is the data folder when no --data is given ("": the current one).
CommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& default_data,
                             std::ostream& out, std::ostream& err);

}  // namespace trevo
