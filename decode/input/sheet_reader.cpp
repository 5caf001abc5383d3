#include "decode/input/sheet_reader.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "decode/input/number_input.h"
#include "decode/input/operands.h"

namespace trevo {

namespace {

// All the cells of a row together: a row of wagon data is a few hundred bytes.
constexpr std::size_t kLongestSheetRow = 64 * 1024;

// libcsv grows its cell buffer through this: refusing to grow past the longest cell is what
// keeps a quote that is never closed from taking the whole input into one cell.
void* BoundedRealloc(void* block, std::size_t size) {
  if (size > kLongestSheetCell + 1) return nullptr;
  return std::realloc(block, size);  // NOLINT(cppcoreguidelines-no-malloc): libcsv frees it
}

// Cells come back as written: a blank before or after a value is the sheet's own.
int NoBlanks(unsigned char) {
  return 0;
}

// The delimiter of the first line, outside quotes: the most frequent of ";", tab and ",", a
// comma when there is none (a sheet of one column).
char TellDelimiter(std::string_view ahead) {
  std::size_t semicolons = 0;
  std::size_t tabs = 0;
  std::size_t commas = 0;
  bool quoted = false;
  for (const char c : ahead) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    semicolons += c == ';' ? 1 : 0;
    tabs += c == '\t' ? 1 : 0;
    commas += c == ',' ? 1 : 0;
  }
  if (semicolons > 0 && semicolons >= tabs && semicolons >= commas) return ';';
  if (tabs > 0 && tabs >= commas) return '\t';
  return ',';
}

bool HoldsNumber(const SheetRow& row) {
  return std::any_of(row.cells.begin(), row.cells.end(), [](const std::string& cell) {
    return ReadNumberInput(cell).fault == InputFault::kNone;
  });
}

// A header is words: a cell that may be meant as a number (a mistyped one among them) makes
// the row a faulty data row rather than a header that takes it out of the count.
bool MayBeHeader(const SheetRow& row) {
  return !row.over_long && !row.open_quote &&
         std::none_of(row.cells.begin(), row.cells.end(), [](const std::string& cell) {
           return !cell.empty() && MayBeMeantAsNumber(cell);
         });
}

bool IsBlank(const SheetRow& row) {
  return !row.over_long && std::all_of(row.cells.begin(), row.cells.end(),
                                       [](const std::string& cell) { return cell.empty(); });
}

}  // namespace

SheetReader::SheetReader(int fd, const SheetSettings& settings,
                         InputBlocks::WhenWaiting when_waiting, TextReading text)
    : blocks_(fd, std::move(when_waiting), std::move(text)), settings_(settings) {}

SheetReader::~SheetReader() {
  if (parser_ready_) csv_free(&parser_);
}

void SheetReader::StartParser() {
  csv_init(&parser_, 0);
  parser_ready_ = true;
  csv_set_realloc_func(&parser_, BoundedRealloc);
  csv_set_space_func(&parser_, NoBlanks);
  csv_set_delim(&parser_, static_cast<unsigned char>(*settings_.delimiter));
}

void SheetReader::Start() {
  started_ = true;
  if (!settings_.delimiter) settings_.delimiter = TellDelimiter(blocks_.Ahead());
  StartParser();
}

void SheetReader::OnCell(void* chars, std::size_t size, void* reader) {
  auto& self = *static_cast<SheetReader*>(reader);
  SheetRow& row = self.building_;
  self.building_bytes_ += size;
  if (row.cells.size() >= kMostSheetCells || self.building_bytes_ > kLongestSheetRow)
    row.over_long = true;
  if (row.over_long) return;
  row.cells.emplace_back(static_cast<const char*>(chars), size);
}

// libcsv's state inside a field that has begun (FIELD_BEGUN in its source): with a quote that
// opened the field, no closing quote has come yet.
constexpr int kFieldBegun = 2;

bool SheetReader::InsideQuotes() const {
  return parser_ready_ && parser_.quoted != 0 && parser_.pstate == kFieldBegun;
}

// The row of a quote never closed is one faulty row, however many lines it took.
void SheetReader::EndRowInQuotes() {
  building_.open_quote = true;
  building_.over_long = false;
  OnRowEnd(0, this);
}

void SheetReader::OnRowEnd(int, void* reader) {
  auto& self = *static_cast<SheetReader*>(reader);
  SheetRow& row = self.building_;
  row.line = self.row_line_;
  row.lines = std::max(self.row_last_line_ - self.row_line_ + 1, 1LL);
  if (row.over_long || row.open_quote) row.cells.clear();
  if (!IsBlank(row) || row.open_quote) self.ready_.push_back(std::move(row));
  row = SheetRow{};
  self.building_bytes_ = 0;
  self.row_started_ = false;
}

// One line, or the part of it in the block, with its CR or LF: so that the line a row starts on
// is known when it ends.
void SheetReader::FeedSegment(std::string_view segment) {
  if (!row_started_ && segment.find_first_not_of("\r\n") != std::string_view::npos) {
    row_started_ = true;
    row_line_ = line_;
  }
  row_last_line_ = line_;
  const std::size_t parsed =
      csv_parse(&parser_, segment.data(), segment.size(), OnCell, OnRowEnd, this);
  if (parsed < segment.size()) {
    // A cell beyond the bound: the row is given up, the parser starts again after this line.
    if (InsideQuotes()) {
      EndRowInQuotes();
    } else {
      building_.over_long = true;
      OnRowEnd(0, this);
    }
    csv_free(&parser_);
    StartParser();
    skipping_line_ = segment.back() != '\n';
  }
  if (segment.back() == '\n') ++line_;
}

bool SheetReader::ReadRow(SheetRow& row) {
  if (!started_) Start();
  for (;;) {
    if (next_ready_ < ready_.size()) {
      row = std::move(ready_[next_ready_++]);
      if (next_ready_ == ready_.size()) {
        ready_.clear();
        next_ready_ = 0;
      }
      return true;
    }
    const std::string_view ahead = blocks_.Ahead();
    if (ahead.empty()) {
      if (!parser_ready_) return false;
      if (InsideQuotes())
        EndRowInQuotes();
      else
        csv_fini(&parser_, OnCell, OnRowEnd, this);
      csv_free(&parser_);
      parser_ready_ = false;
      if (ready_.empty()) return false;
      continue;
    }
    if (skipping_line_) {
      const std::size_t end = ahead.find('\n');
      skipping_line_ = end == std::string_view::npos;
      blocks_.Consume(skipping_line_ ? ahead.size() : end + 1);
      if (!skipping_line_) ++line_;
      continue;
    }
    const std::size_t stop = ahead.find_first_of("\r\n");
    const std::size_t take = stop == std::string_view::npos ? ahead.size() : stop + 1;
    FeedSegment(ahead.substr(0, take));
    blocks_.Consume(take);
  }
}

// The first row is a header when declared, or, when nothing is said, when it holds no number,
// nor anything that may be meant as one, and one of the few rows after it holds one.
void SheetReader::TellHeader() {
  constexpr std::size_t kRowsLookedAt = 3;
  header_told_ = true;
  SheetRow first;
  if (!ReadRow(first)) return;
  std::vector<SheetRow> next;
  SheetRow row;
  while (next.size() < kRowsLookedAt && ReadRow(row)) next.push_back(std::move(row));
  const bool header = settings_.header.value_or(MayBeHeader(first) && !HoldsNumber(first) &&
                                                std::any_of(next.begin(), next.end(), HoldsNumber));
  if (header) {
    header_ = std::move(first.cells);
    header_line_ = first.line;
  } else {
    ready_.push_back(std::move(first));
  }
  for (SheetRow& later : next) ready_.push_back(std::move(later));
  next_ready_ = 0;
}

const std::vector<std::string>& SheetReader::Header() {
  if (!header_told_) TellHeader();
  return header_;
}

bool SheetReader::Next(SheetRow& row) {
  if (!header_told_) TellHeader();
  return ReadRow(row);
}

}  // namespace trevo
