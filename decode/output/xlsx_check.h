#pragma once
// A finished workbook read back before it takes the user's name: the library does not check
// the writes of its temporary files, so a disk that fills up leaves a zip of empty or cut parts
// that it reports as written. The zip's central directory must list every part a workbook
// needs, none of them empty, and each sheet, inflated, must end whole and hold the rows written
// to it.
#include <zlib.h>

#include <optional>
#include <span>
#include <string>

namespace trevo {

// zlib's functions as the caller has them (the workbook library brings zlib along).
struct Inflater {
  decltype(&::inflateInit2_) init;
  decltype(&::inflate) inflate;
  decltype(&::inflateEnd) end;
  decltype(&::crc32) crc32;
};

// `rows_of_sheets`: for each sheet in order, the rows that hold a cell. What is wrong with the
// zip read from `fd`, or none.
[[nodiscard]] std::optional<std::string> WorkbookFault(int fd,
                                                       std::span<const std::size_t> rows_of_sheets,
                                                       const Inflater& zlib);

}  // namespace trevo
