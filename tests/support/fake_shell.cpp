/*
 * Appends each requested run to a list as owned strings, in call order; the directory descriptor
 * is dropped.
 */
#include "tests/support/fake_shell.h"

namespace trevo::testing {

void RecordingRunner::Run(int /*directory_fd*/, std::string_view program,
                          std::string_view argument) {
  calls_.push_back({std::string(program), std::string(argument)});
}

}  // namespace trevo::testing
