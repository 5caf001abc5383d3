// A register saved as text from the workbook: CSV or TSV, in UTF-8 or, as a spreadsheet saves
// "Unicode text", in UTF-16 with its byte-order mark; cells quoted as RFC 4180 quotes them, so
// that a keeper's name broken over lines inside its cell is one cell (libcsv).
#include <csv.h>

#include <algorithm>
#include <optional>
#include <string>

#include "console/iconv_utf8.h"
#include "console/utf8.h"
#include "keepers/register_table.h"

namespace trevo {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

std::optional<std::string> Utf8FromUtf16(std::string_view bytes, const char* encoding) {
  Utf8FromEncoding converter(encoding);
  std::string out;
  if (!converter.Append(out, bytes)) return std::nullopt;
  return out;
}

// The header names the columns in Latin letters: the delimiter is the one the line of its
// UNIQUE column has most of, a tab before a semicolon before a comma.
char DelimiterOf(std::string_view text) {
  std::size_t at = 0;
  for (std::size_t line = 0; line < 64 && at < text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string lower(text.substr(at, end - at));
    std::ranges::transform(lower, lower.begin(), [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (lower.find("unique") != std::string::npos) {
      char best = ',';
      std::size_t most = 0;
      for (const char delimiter : {'\t', ';', ','}) {
        const auto count = static_cast<std::size_t>(std::ranges::count(lower, delimiter));
        if (count > most) {
          most = count;
          best = delimiter;
        }
      }
      return best;
    }
    at = end + 1;
  }
  return ',';
}

struct Collector {
  SheetRows rows;
  std::vector<std::string> cells;
};

void OnCell(void* chars, std::size_t size, void* data) {
  auto& collector = *static_cast<Collector*>(data);
  collector.cells.emplace_back(static_cast<const char*>(chars), size);
}

void OnRowEnd(int, void* data) {
  auto& collector = *static_cast<Collector*>(data);
  TableRow& row = collector.rows.emplace_back();
  row.row = static_cast<long long>(collector.rows.size());
  row.cells = std::move(collector.cells);
  collector.cells.clear();
}

}  // namespace

std::variant<RegisterTable, RegisterFailure> ReadTextTable(const std::string& path,
                                                           std::string_view bytes) {
  const std::string in_file = "plik „" + path + "”";
  std::string converted;
  if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
    const bool little = bytes.starts_with(kUtf16LittleMark);
    std::optional<std::string> utf8 =
        Utf8FromUtf16(bytes.substr(2), little ? "UTF-16LE" : "UTF-16BE");
    if (!utf8) return RegisterFailure{in_file + ": tekst UTF-16 z błędnymi znakami"};
    converted = std::move(*utf8);
    bytes = converted;
  } else if (bytes.starts_with(kUtf8Mark)) {
    bytes.remove_prefix(kUtf8Mark.size());
  }
  if (bytes.find('\0') != std::string_view::npos)
    return RegisterFailure{in_file + ": ani skoroszyt .xls, ani tekst CSV lub TSV"};

  csv_parser parser{};
  if (csv_init(&parser, 0) != 0) return RegisterFailure{in_file + ": brak pamięci"};
  csv_set_delim(&parser, static_cast<unsigned char>(DelimiterOf(bytes)));
  Collector collector;
  const std::size_t parsed =
      csv_parse(&parser, bytes.data(), bytes.size(), OnCell, OnRowEnd, &collector);
  const bool finished =
      parsed == bytes.size() && csv_fini(&parser, OnCell, OnRowEnd, &collector) == 0;
  csv_free(&parser);
  if (!finished) return RegisterFailure{in_file + ": brak pamięci"};

  for (const TableRow& row : collector.rows)
    for (const std::string& cell : row.cells)
      if (!IsUtf8(cell))
        return RegisterFailure{in_file + ", wiersz " + std::to_string(row.row) +
                               ": znaki spoza UTF-8; zapisz arkusz jako CSV w UTF-8"};
  RegisterTable table;
  table.sheets.push_back(std::move(collector.rows));
  return table;
}

}  // namespace trevo
