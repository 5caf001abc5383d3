/*
 * Writes decoded rows as a table, either delimited text or a workbook. Write serves both: it lays
 * out the input's own cells, then the decoded columns, and hands them to the format's WriteHeader
 * and WriteRow. The first row settles the width and names of the input's own columns for the whole
 * run, so the header goes out just before it. Delimited text is appended to the output string,
 * while the workbook leaves that string untouched and is closed in Finish.
 */
#include "decode/table_report.h"

#include <csv.h>

#include <array>

#include "decode/train_summary.h"

namespace trevo {

void AppendDelimitedCell(std::string& out, std::string_view cell, char delimiter) {
  // The delimiter is in the set, so the cell 1,5 is quoted in a comma-delimited table and left
  // bare in a semicolon one. The closing zero only ends the set.
  const char needs_quotes[] = {delimiter, '"', '\r', '\n', '\0'};
  if (cell.find_first_of(needs_quotes) == std::string_view::npos) {
    out += cell;
    return;
  }
  // Quoted, each quote doubled: at most twice the cell and the two quotes.
  const std::size_t at = out.size();
  out.resize(at + 2 * cell.size() + 2);
  // For the 3 bytes a"b, 8 are made ready, csv_write fills 6 with "a""b", and this resize drops
  // the other 2.
  out.resize(at + csv_write(out.data() + at, out.size() - at, cell.data(), cell.size()));
}

void TableReport::Write(std::string& out, const ReportRow& row, bool marked) {
  const bool from_sheet = row.cells != nullptr;
  if (!started_) {
    started_ = true;
    if (from_sheet) {
      // With a header of 3 names and a first row of 5 cells the width is 5, and the last two
      // columns are named column_4 and column_5.
      own_width_ = std::max(row.cells->size(), row.header != nullptr ? row.header->size() : 0);
      for (std::size_t i = 0; i < own_width_; ++i) {
        const bool named = row.header != nullptr && i < row.header->size();
        own_names_.push_back(named ? (*row.header)[i] : "column_" + std::to_string(i + 1));
      }
    } else {
      own_width_ = 1;
      own_names_.emplace_back("input");
    }
    cells_.assign(own_names_.begin(), own_names_.end());
    cells_.insert(cells_.end(), kColumnNames.begin(), kColumnNames.end());
    WriteHeader(out, cells_);
  }
  cells_.clear();
  // A row shorter than the first is filled up, so that the decoded columns stay in place.
  if (from_sheet) {
    cells_.assign(row.cells->begin(), row.cells->end());
  } else {
    cells_.push_back(row.given);
  }
  // At width 5 a row of 2 cells gets 3 empty ones, and its decoded columns start at index 5.
  if (cells_.size() < own_width_) cells_.resize(own_width_);
  // Values go out in the order of Column, which kColumnNames must share for each name to stand
  // over its value.
  for (std::size_t column = 0; column < kColumnCount; ++column)
    cells_.push_back((*row.columns)[static_cast<Column>(column)]);
  WriteRow(out, cells_, marked);
}

namespace {

class DelimitedReport final : public TableReport {
 public:
  explicit DelimitedReport(char delimiter) : delimiter_(delimiter) {}

  std::string Finish(std::string&, const TrainSummary*) override { return ""; }

 private:
  void WriteHeader(std::string& out, std::span<const std::string_view> cells) override {
    WriteRow(out, cells, false);
  }
  void WriteRow(std::string& out, std::span<const std::string_view> cells, bool) override {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out += delimiter_;
      AppendDelimitedCell(out, cells[i], delimiter_);
    }
    out += "\r\n";
  }

  char delimiter_;
};

class WorkbookReport final : public TableReport {
 public:
  explicit WorkbookReport(const std::string& path) : workbook_(path) {}

  std::string Finish(std::string&, const TrainSummary* summary) override {
    // The summary sheet has to be written before Close, whose result is what Finish hands back.
    if (summary != nullptr) WriteSummary(*summary);
    return workbook_.Close();
  }

 private:
  void WriteHeader(std::string&, std::span<const std::string_view> cells) override {
    workbook_.StartSheet("Numery", cells);
    workbook_.SetTextColumn(NumberCell());
  }
  void WriteRow(std::string&, std::span<const std::string_view> cells, bool marked) override {
    workbook_.Row(cells, marked);
  }

  void WriteSummary(const TrainSummary& summary) {
    constexpr std::array<std::string_view, 2> kHeader = {"", "liczba"};
    workbook_.StartSheet("Podsumowanie", kHeader);
    workbook_.CountRow("numery przeczytane", summary.Read());
    workbook_.CountRow("poprawne", summary.Right());
    workbook_.CountRow("z błędną cyfrą samokontroli", summary.Wrong());
    workbook_.CountRow("nie numery", summary.NotNumbers());
    for (const auto& tally : summary.ByKind()) workbook_.CountRow(tally.name, tally.count);
    for (const auto& tally : summary.ByCategory()) workbook_.CountRow(tally.name, tally.count);
    for (const auto& tally : summary.ByCountry()) workbook_.CountRow(tally.name, tally.count);
    workbook_.CountRow("wagony", summary.Wagons());
    // The axle total is left out, not shown as 0, when no wagon counts as having axles.
    if (summary.WagonsWithAxles() > 0) workbook_.CountRow("osie", summary.Axles());
  }

  XlsxWorkbook workbook_;
};

}  // namespace

std::unique_ptr<Report> MakeDelimitedReport(char delimiter) {
  return std::make_unique<DelimitedReport>(delimiter);
}

std::unique_ptr<Report> MakeWorkbookReport(const std::string& path) {
  return std::make_unique<WorkbookReport>(path);
}

}  // namespace trevo
