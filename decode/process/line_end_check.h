#pragma once
// A reference file whose lines end in LF alone (copied through a tool that dropped the CRs)
// answers no lookup, as on the screens: the readers take CR LF for a line's end, so every code
// is "brak w bazie". The decode command names every such file before the run and ends with the
// data failure, as it would write "brak w bazie" for codes the file holds; the screens keep
// their behaviour.
#include <string_view>

namespace trevo {

// Looks at the first line end of every ".txt" file in bazy/ of the folder `data_folder_fd`
// (AT_FDCWD for the current one); `data_prefix` is the folder as a message names it. A folder or
// file that cannot be read is left to the lookups, which report it. Whether a file was named.
bool NameFilesWithoutCrLf(int data_folder_fd, int error_fd, std::string_view data_prefix);

}  // namespace trevo
