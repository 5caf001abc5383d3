// libFuzzer target: any bytes as a series file of the category the first byte names, searched
// for the type number of the next two bytes; the bounds come from the same conversion.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "series/series_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const trevo::CategoryLayout& layout = trevo::kCategoryLayouts[data[0] % 10];
  const std::int32_t type_number = (data[1] << 8 | data[2]) % 10000;
  const int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  if (fd < 0 || ::write(fd, data + 3, size - 3) != static_cast<ssize_t>(size - 3)) __builtin_trap();
  ::lseek(fd, 0, SEEK_SET);

  trevo::TextFile file(fd, {0x00FF, trevo::places::kReadStep});
  const auto record = trevo::FindSeriesRecord(file, layout, type_number);
  if (record && (record->RangeLow > type_number || record->RangeHigh < type_number))
    __builtin_trap();
  trevo::ConvertBound(std::string_view(reinterpret_cast<const char*>(data), size));
  ::close(fd);

  // The search skips lines in bulk; reading every line whole must give the same record.
  const int whole_fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  if (whole_fd < 0 || ::write(whole_fd, data + 3, size - 3) != static_cast<ssize_t>(size - 3))
    __builtin_trap();
  ::lseek(whole_fd, 0, SEEK_SET);
  trevo::TextFile whole(whole_fd, {0x00FF, trevo::places::kReadStep});
  std::optional<trevo::SeriesRecord> read;
  while (!read && !whole.AtEndOfData()) {
    trevo::SeriesRecord line = trevo::ReadSeriesRecord(whole, layout);
    if (line.RangeLow <= type_number && type_number <= line.RangeHigh) read = line;
  }
  if (read.has_value() != record.has_value()) __builtin_trap();
  if (read) {
    if (read->RangeLow != record->RangeLow || read->RangeHigh != record->RangeHigh)
      __builtin_trap();
    for (const auto member : trevo::kSeriesFieldMembers)
      if (!((*read).*member == (*record).*member)) __builtin_trap();
  }
  ::close(whole_fd);
  return 0;
}
