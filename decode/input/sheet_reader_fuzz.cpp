// libFuzzer target: any bytes as a sheet, the first byte choosing the delimiter (told, ",", ";"
// or tab) and whether a header is declared. Every row stays within the bounds, starts on a line
// of the input, in order; and where the bytes hold no quote and no CR, the rows are the input's
// non-empty lines split at the delimiter, as a sheet without quoting is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decode/input/sheet_reader.h"
#include "tests/support/memory_file.h"

namespace {

std::vector<std::vector<std::string>> SplitLines(std::string_view bytes, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    std::vector<std::string> cells(1);
    for (const char c : line) {
      if (c == delimiter)
        cells.emplace_back();
      else
        cells.back() += c;
    }
    bool blank = true;
    for (const std::string& cell : cells) blank = blank && cell.empty();
    if (!blank) rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  constexpr char kDelimiters[] = {0, ',', ';', '\t'};
  trevo::SheetSettings settings;
  if (const char delimiter = kDelimiters[data[0] & 3]; delimiter != 0)
    settings.delimiter = delimiter;
  if ((data[0] & 4) != 0) settings.header = true;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const trevo::testing::MemoryFile file("fuzz", bytes);
  trevo::SheetReader reader(file.Fd(), settings);
  std::vector<std::vector<std::string>> rows;
  if (!reader.Header().empty()) rows.push_back(reader.Header());
  trevo::SheetRow row;
  long long last_line = 1;
  bool any_over_long = false;
  while (reader.Next(row)) {
    if (row.line < last_line) __builtin_trap();
    last_line = row.line;
    if (row.cells.size() > trevo::kMostSheetCells) __builtin_trap();
    std::size_t bytes_in_row = 0;
    for (const std::string& cell : row.cells) bytes_in_row += cell.size();
    if (bytes_in_row > trevo::kLongestSheetCell) __builtin_trap();
    if (row.over_long && !row.cells.empty()) __builtin_trap();
    any_over_long = any_over_long || row.over_long;
    rows.push_back(row.cells);
  }

  const bool plain = bytes.find_first_of("\"\r") == std::string_view::npos &&
                     !bytes.starts_with("\xEF\xBB\xBF") && settings.delimiter.has_value();
  if (plain && !any_over_long && rows != SplitLines(bytes, *settings.delimiter)) __builtin_trap();
  return 0;
}
