// A register saved as text from the workbook: CSV or TSV, in UTF-8 or, as a spreadsheet saves
// "Unicode text", in UTF-16 with its byte-order mark; cells quoted as RFC 4180 quotes them, so
// that a keeper's name broken over lines inside its cell is one cell (libcsv).
#include <csv.h>
#include <iconv.h>

#include <algorithm>
#include <optional>
#include <string>

#include "console/utf8.h"
#include "keepers/register_table.h"

namespace trevo {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

std::optional<std::string> Utf8FromUtf16(std::string_view bytes, const char* encoding) {
  const iconv_t converter = iconv_open("UTF-8", encoding);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(bytes.size() * 2 + 16, '\0');
  char* in_at = const_cast<char*>(bytes.data());
  std::size_t in_left = bytes.size();
  char* out_at = out.data();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1)) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

bool ValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Sequence sequence = ReadUtf8(text);
    if (sequence.status != Utf8Sequence::Status::kValid) return false;
    text.remove_prefix(sequence.length);
  }
  return true;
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
      if (!ValidUtf8(cell))
        return RegisterFailure{in_file + ", wiersz " + std::to_string(row.row) +
                               ": znaki spoza UTF-8; zapisz arkusz jako CSV w UTF-8"};
  RegisterTable table;
  table.sheets.push_back(std::move(collector.rows));
  return table;
}

}  // namespace trevo
