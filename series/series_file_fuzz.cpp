// libFuzzer target: any bytes as a series file of the category the first byte names, searched
// for the type number of the next two bytes; the bounds come from the same conversion.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "series/series_file.h"
#include "tests/support/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const trevo::CategoryLayout& layout = trevo::kCategoryLayouts[data[0] % 10];
  const std::int32_t type_number = (data[1] << 8 | data[2]) % 10000;
  const std::string_view lines(reinterpret_cast<const char*>(data + 3), size - 3);
  const trevo::testing::MemoryFile bytes("fuzz", lines);
  trevo::TextFile file(bytes.Fd(), {0x00FF, trevo::places::kReadStep});
  const auto record = trevo::FindSeriesRecord(file, layout, type_number);
  if (record && (record->RangeLow > type_number || record->RangeHigh < type_number))
    __builtin_trap();
  trevo::ConvertBound(std::string_view(reinterpret_cast<const char*>(data), size));

  // The search skips lines in bulk; reading every line whole must give the same record.
  const trevo::testing::MemoryFile whole_bytes("fuzz", lines);
  trevo::TextFile whole(whole_bytes.Fd(), {0x00FF, trevo::places::kReadStep});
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
  return 0;
}
