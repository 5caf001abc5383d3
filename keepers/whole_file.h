#pragma once
// A file read into memory at once, up to a bound: a register is read whole, since everything
// made of it needs all its rows.
#include <cstddef>
#include <string>

namespace trevo {

struct WholeFile {
  std::string bytes;
  int error = 0;           // the errno of a failed read
  bool too_large = false;  // more than the bound; the bytes are then incomplete
};

WholeFile ReadWholeFile(int fd, std::size_t most);

}  // namespace trevo
