#pragma once
// One row per input row, bad rows included with their error, so that the rows stay beside
// those of the input: the input as written (a sheet row's own cells), then the decoded columns.
// As CSV or TSV text, or into an Excel workbook with a second sheet for the summary.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "decode/report.h"
#include "decode/xlsx_workbook.h"

namespace trevo {

class TableReport : public Report {
 public:
  void Number(std::string& out, const ReportRow& row) override {
    Write(out, row, row.check_digit_wrong);
  }
  void Fault(std::string& out, const ReportRow& row) override { Write(out, row, true); }
  bool WantsColumns() const override { return true; }

 protected:
  // The header once, before the first row; then each row, `marked` when it is wrong.
  virtual void WriteHeader(std::string& out, std::span<const std::string_view> cells) = 0;
  virtual void WriteRow(std::string& out, std::span<const std::string_view> cells, bool marked) = 0;
  // Where the number's column is among the cells.
  std::size_t NumberCell() const { return own_width_ + static_cast<std::size_t>(Column::kNumber); }

 private:
  void Write(std::string& out, const ReportRow& row, bool marked);

  bool started_ = false;
  std::size_t own_width_ = 0;  // the input's cells, as many as the first row had
  std::vector<std::string> own_names_;
  std::vector<std::string_view> cells_;
};

// CSV (RFC 4180, quoted where a cell needs it) or TSV.
std::unique_ptr<Report> MakeDelimitedReport(char delimiter);
// The workbook is written to `path` when the run ends.
std::unique_ptr<Report> MakeWorkbookReport(const std::string& path);

// A cell of a delimited row: quoted, its quotes doubled, when it holds the delimiter, a quote
// or a line end.
void AppendDelimitedCell(std::string& out, std::string_view cell, char delimiter);

}  // namespace trevo
