/*
 * Turns a table of sheets into a register of keeper markings, or into a failure that names the
 * file and, where one row is to blame, its number. The first sheet with a recognised header near
 * its top decides the result, and later sheets are not looked at. That header maps columns to
 * roles, the cells above it are searched for the list's date, and the rows under it become
 * entries. Blank rows are skipped, but one faulty row refuses the whole list. Cells are reduced by
 * OneLine before they are compared or kept.
 */
#include "keepers/register_rows.h"

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <utility>

namespace trevo {

namespace {

// The list's header is near its top, under a title and the date.
constexpr std::size_t kHeaderWithin = 30;

// The values index Columns and kColumnLabels, so a new role needs its label at the same position
// and a higher kColumnCount.
enum class Column : std::uint8_t { kUnique, kPainted, kOtif, kCountry, kStatus, kWeb, kName };
constexpr std::size_t kColumnCount = 7;

// What a header cell holds, folded: the first role whose word it has ("Unique VKM" is the
// unique form, not the painted one; "Name of the keeper" is the name).
struct ColumnWords {
  Column column;
  std::array<std::string_view, 4> words;
};
// The order decides between roles: "Name of the country" becomes the country, because that role is
// tried before the name.
constexpr std::array<ColumnWords, kColumnCount> kColumnWords{{
    {Column::kUnique, {"unique"}},
    {Column::kPainted, {"vkm", "marking"}},
    {Column::kOtif, {"otif"}},
    {Column::kCountry, {"country"}},
    {Column::kStatus, {"status"}},
    {Column::kWeb, {"web", "url", "site", "internet"}},
    {Column::kName, {"name", "keeper", "organisation", "company"}},
}};
constexpr std::array<std::string_view, kColumnCount> kColumnLabels{
    "UNIQUE", "VKM", "OTIF", "country", "status", "web", "name"};

// One line, blanks of any kind as one, none at the ends: a name broken over lines in its cell
// is one name.
std::string OneLine(std::string_view cell) {
  std::string line;
  // A blank is only remembered here and written before the next visible character, so runs shrink
  // to one space and none is left at the ends: " Alfa \n Beta " gives "Alfa Beta".
  bool blank = false;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    // A no-break space is two bytes in UTF-8, C2 A0; the second is skipped below so that it does
    // not end up in the text.
    const bool no_break_space = c == '\xC2' && i + 1 < cell.size() && cell[i + 1] == '\xA0';
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' ||
        no_break_space) {
      if (no_break_space) ++i;
      blank = !line.empty();
      continue;
    }
    if (blank) line += ' ';
    blank = false;
    line += c;
  }
  return line;
}

// Changes ASCII letters only. Bytes of longer UTF-8 characters pass through untouched, whatever
// the locale.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// True for an empty text as well, so callers check for that themselves.
bool AllCapitals(std::string_view text) {
  for (const char c : text)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

using Columns = std::array<std::optional<std::size_t>, kColumnCount>;

Columns ColumnsOf(const TableRow& row) {
  Columns columns;
  for (std::size_t at = 0; at < row.cells.size(); ++at) {
    const std::string folded = Lower(OneLine(row.cells[at]));
    for (const ColumnWords& role : kColumnWords) {
      // Roles with fewer than four words leave empty views in the array, and find would match
      // those in any cell.
      const bool named = std::ranges::any_of(role.words, [&](std::string_view word) {
        return !word.empty() && folded.find(word) != std::string::npos;
      });
      auto& column = columns[static_cast<std::size_t>(role.column)];
      // The leftmost cell keeps a role. A later cell matching the same role is dropped rather than
      // offered to the next one: after "Country", a cell "Country name" does not become the name
      // column.
      if (named && !column) {
        column = at;
        break;
      }
      if (named) break;
    }
  }
  return columns;
}

// A cell fills at most one role, so a title in a single cell that mentions both words is not taken
// for the header.
bool IsHeader(const Columns& columns) {
  return columns[static_cast<std::size_t>(Column::kUnique)] &&
         columns[static_cast<std::size_t>(Column::kPainted)];
}

// True also for a row without cells and for one holding nothing but blanks.
bool Empty(const TableRow& row) {
  return std::ranges::all_of(row.cells, [](const std::string& c) { return OneLine(c).empty(); });
}

// The list's date as written above its header or in its file's name: "15.11.2026",
// "15/11/2026", "2026-11-15", "November 2026", "2026-11".
std::string DateIn(const std::string& text) {
  static const std::regex kDayMonthYear(R"((\d{1,2})[./](\d{1,2})[./](\d{4}))");
  static const std::regex kYearMonthDay(R"((\d{4})-(\d{2})-(\d{2}))");
  // The lookahead refuses a longer run of digits, so "2026-1115" is not read as November.
  static const std::regex kYearMonth(R"((\d{4})[-_.](\d{2})(?!\d))");
  static const std::regex kMonthYear(
      R"((january|february|march|april|may|june|july|august|september|october|november|december)\s+(\d{4}))",
      std::regex::icase);
  static constexpr std::array<std::string_view, 12> kMonths{
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  const auto two = [](const std::string& digits) {
    return digits.size() == 1 ? "0" + digits : digits;
  };
  std::smatch match;
  // Full dates are tried before year and month, since "2026-11-15" also matches kYearMonth and
  // would lose its day.
  if (std::regex_search(text, match, kYearMonthDay))
    return match[1].str() + "-" + match[2].str() + "-" + match[3].str();
  // The day comes first here, and single digits are padded: "5/1/2026" gives "2026-01-05".
  if (std::regex_search(text, match, kDayMonthYear))
    return match[3].str() + "-" + two(match[2].str()) + "-" + two(match[1].str());
  if (std::regex_search(text, match, kMonthYear)) {
    const std::string month = Lower(match[1].str());
    const auto found = std::ranges::find(kMonths, month);
    // The position counts from 0, hence the 1 added: "March 2026" is found at 2 and gives
    // "2026-03".
    return match[2].str() + "-" + two(std::to_string(found - kMonths.begin() + 1));
  }
  if (std::regex_search(text, match, kYearMonth)) return match[1].str() + "-" + match[2].str();
  return "";
}

std::string FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Anything outside these words, an empty cell included, counts as no.
bool Yes(std::string_view cell) {
  const std::string folded = Lower(OneLine(cell));
  return folded == "yes" || folded == "y" || folded == "x" || folded == "true" || folded == "1" ||
         folded == "otif" || folded == "tak";
}

struct RowReading {
  std::optional<KeeperEntry> entry;
  std::string fault;  // why the row is no entry, when it is not
};

RowReading ReadEntry(const TableRow& row, const Columns& columns) {
  const auto cell = [&](Column column) {
    const auto& at = columns[static_cast<std::size_t>(column)];
    // A row may end before the header does, and the OTIF and web columns may be missing
    // altogether; both read as an empty text.
    return at && *at < row.cells.size() ? OneLine(row.cells[*at]) : std::string();
  };
  KeeperEntry entry;
  entry.row = row.row;
  entry.unique = Upper(cell(Column::kUnique));
  entry.painted = cell(Column::kPainted);
  if (entry.unique.empty()) return {std::nullopt, "brak oznaczenia w kolumnie UNIQUE"};
  // Once AllCapitals holds, each letter is one byte, so size() counts letters.
  if (!AllCapitals(entry.unique) || entry.unique.size() > 5)
    return {std::nullopt, "oznaczenie „" + entry.unique +
                              "” w kolumnie UNIQUE nie jest 1 do 5 "
                              "liter łacińskich"};
  // An entry always has a painted form, if need be its unique one.
  if (entry.painted.empty()) entry.painted = entry.unique;
  entry.country = Upper(cell(Column::kCountry));
  if (entry.country.empty() || entry.country.size() > 3 || !AllCapitals(entry.country))
    return {std::nullopt, "kraj „" + entry.country + "” nie jest kodem z 2 lub 3 liter"};
  // From here on nothing refuses the row. The status is kept as written beside its reading,
  // because EntryLine hands both to StatusText.
  entry.status_written = cell(Column::kStatus);
  entry.status = StatusOfText(entry.status_written);
  entry.name = cell(Column::kName);
  entry.web = cell(Column::kWeb);
  entry.otif = Yes(cell(Column::kOtif));
  return {std::move(entry), ""};
}

}  // namespace

std::variant<KeeperRegister, RegisterFailure> RegisterFromTable(const RegisterTable& table,
                                                                const std::string& path,
                                                                const std::string& imported) {
  const std::string in_file = "plik „" + path + "”";
  for (const SheetRows& sheet : table.sheets) {
    std::size_t header = 0;
    Columns columns;
    // columns is overwritten for each row tried and describes the header only when the loop ends
    // by break.
    for (; header < sheet.size() && header < kHeaderWithin; ++header) {
      columns = ColumnsOf(sheet[header]);
      if (IsHeader(columns)) break;
    }
    // Reaching either bound means that none of the first 30 rows is a header, so the next sheet is
    // tried.
    if (header == sheet.size() || header == kHeaderWithin) continue;
    std::string missing;
    for (const Column required : {Column::kName, Column::kCountry, Column::kStatus})
      if (!columns[static_cast<std::size_t>(required)])
        missing += (missing.empty() ? "" : ", ") +
                   std::string(kColumnLabels[static_cast<std::size_t>(required)]);
    if (!missing.empty())
      return RegisterFailure{in_file + ", wiersz " + std::to_string(sheet[header].row) +
                                 ": w nagłówku wykazu brak kolumn: " += missing};

    RegisterEdition edition;
    // The first date found above the header wins; the file's name is asked only when there is
    // none.
    for (std::size_t above = 0; above < header && edition.date.empty(); ++above)
      for (const std::string& cell : sheet[above].cells)
        if (edition.date.empty()) edition.date = DateIn(OneLine(cell));
    // Only the last part of the path is searched, so a folder named after a month does not date
    // the list.
    if (edition.date.empty()) edition.date = DateIn(FileName(path));
    edition.source = path;
    edition.imported = imported;
    edition.acknowledgement = std::string(kRegisterAcknowledgement);

    std::vector<KeeperEntry> entries;
    entries.reserve(sheet.size() - header);
    for (std::size_t at = header + 1; at < sheet.size(); ++at) {
      if (Empty(sheet[at])) continue;
      RowReading reading = ReadEntry(sheet[at], columns);
      // The number told is the row's own from the table, not its index in the sheet, so that the
      // user can find it in the file.
      if (!reading.entry)
        return RegisterFailure{in_file + ", wiersz " + std::to_string(sheet[at].row) + ": " +
                               reading.fault};
      entries.push_back(std::move(*reading.entry));
    }
    if (entries.empty())
      return RegisterFailure{in_file + ": wykaz bez żadnego oznaczenia pod nagłówkiem (wiersz " +
                             std::to_string(sheet[header].row) + ")"};
    return KeeperRegister(std::move(edition), std::move(entries));
  }
  // Reached only when no sheet has a header, since a sheet with one returns from inside the loop,
  // as a register or a failure.
  return RegisterFailure{in_file +
                         ": to nie wykaz oznaczeń dysponentów: w pierwszych wierszach brak "
                         "nagłówka z kolumnami VKM i UNIQUE"};
}

}  // namespace trevo
