#pragma once
// What `--version` says: the program, its copyright and licence, and which edition of the
// official tables its reference data follows, as the data itself says in bazy/wydanie.txt.
#include <string>

namespace trevo {

// `data_parent` holds bazy/ (the current directory when empty).
std::string VersionText(const std::string& data_parent);

}  // namespace trevo
