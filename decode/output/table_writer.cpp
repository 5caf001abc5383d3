#include "decode/output/table_writer.h"

#include <csv.h>

#include <algorithm>
#include <array>

#include "decode/outcome/number_as_painted.h"
#include "decode/output/train_summary.h"
#include "decode/output/xlsx_workbook.h"

namespace trevo {

CellQuoting::CellQuoting(char delimiter) {
  for (const char c : {delimiter, '"', '\r', '\n'}) quoted_[static_cast<unsigned char>(c)] = 1;
}

void AppendDelimitedCell(std::string& out, std::string_view cell, const CellQuoting& quoting) {
  if (!quoting.Needed(cell)) {
    out += cell;
    return;
  }
  // Quoted, each quote doubled: at most twice the cell and the two quotes.
  const std::size_t at = out.size();
  out.resize(at + 2 * cell.size() + 2);
  out.resize(at + csv_write(out.data() + at, out.size() - at, cell.data(), cell.size()));
}

namespace {

// The rows of the table: the header before the first, then each row as cells.
class TableWriter : public Writer {
 public:
  void AppendNumber(std::string& out, const ReportedNumber& number) override {
    cells_of_number_.Fill(number);
    // Paint that disagrees with the digits, or a keeper the register does not have for its
    // country, makes as wrong a row as a wrong digit.
    Write(out, number.given, number.sheet, !number.verdict.Plain());
  }
  void AppendFault(std::string& out, const FaultyInput& fault) override {
    cells_of_number_.FillFault(fault.message);
    Write(out, fault.given, fault.sheet, true);
  }
  // A digit missing or extra is a wrong row, with the likeliest number it may be.
  void AppendCompletions(std::string& out, const CompletedLine& line) override {
    if (!IsDigitSlip(line)) return;
    cells_of_number_.FillFault(
        line.message, line.completions.empty() ? "" : PaintedNumber(line.completions[0].digits));
    Write(out, line.given, line.sheet, true);
  }

 protected:
  virtual void WriteHeader(std::string& out, std::span<const std::string_view> cells) = 0;
  // `marked` for a wrong row.
  virtual void WriteRow(std::string& out, std::span<const std::string_view> cells, bool marked) = 0;
  // The cell of the number among a row's cells.
  std::size_t NumberCell() const { return own_width_ + static_cast<std::size_t>(Field::kNumber); }

 private:
  void Start(std::string& out, const SheetCells& sheet) {
    started_ = true;
    if (sheet.cells != nullptr) {
      // The sheet's columns, told by its source: the first row may be a faulty one, without.
      if (sheet.columns != nullptr) own_names_ = *sheet.columns;
      own_width_ = own_names_.size();
    } else {
      own_width_ = 1;
      own_names_.emplace_back("input");
    }
    cells_.assign(own_names_.begin(), own_names_.end());
    const std::span<const std::string_view> names = ColumnNames();
    cells_.insert(cells_.end(), names.begin(), names.end());
    WriteHeader(out, cells_);
  }

  void Write(std::string& out, std::string_view given, const SheetCells& sheet, bool marked) {
    if (!started_) Start(out, sheet);
    cells_.clear();
    if (sheet.cells != nullptr)
      cells_.assign(sheet.cells->begin(), sheet.cells->end());
    else
      cells_.push_back(given);
    // The decoded columns stand where the sheet's columns end, whatever a row's length: a
    // shorter row is filled up, and a longer one's further cells (but the empty ones at its end)
    // follow the decoded columns, so that every row keeps its columns and all it holds.
    std::size_t end = cells_.size();
    while (end > own_width_ && cells_[end - 1].empty()) --end;
    beyond_.assign(cells_.begin() + static_cast<std::ptrdiff_t>(std::min(end, own_width_)),
                   cells_.begin() + static_cast<std::ptrdiff_t>(end));
    cells_.resize(own_width_);
    cells_of_number_.AppendCells(cells_);
    cells_.insert(cells_.end(), beyond_.begin(), beyond_.end());
    WriteRow(out, cells_, marked);
  }

  bool started_ = false;
  std::size_t own_width_ = 0;  // the input's cells, as many as the sheet's columns
  std::vector<std::string> own_names_;
  std::vector<std::string_view> cells_;
  std::vector<std::string_view> beyond_;  // a long row's cells past the sheet's columns
  NumberCells cells_of_number_;
};

class DelimitedWriter final : public TableWriter {
 public:
  DelimitedWriter(char delimiter, bool byte_order_mark)
      : delimiter_(delimiter),
        quoting_(delimiter),
        byte_order_mark_(byte_order_mark),
        line_end_(delimiter == '\t' ? "\n" : "\r\n") {}

  std::optional<std::string> Finish(std::string&, const TrainSummary*) override {
    return std::nullopt;
  }

 private:
  void WriteHeader(std::string& out, std::span<const std::string_view> cells) override {
    if (byte_order_mark_) out += "\xEF\xBB\xBF";
    WriteRow(out, cells, false);
  }
  void WriteRow(std::string& out, std::span<const std::string_view> cells, bool) override {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out += delimiter_;
      AppendDelimitedCell(out, cells[i], quoting_);
    }
    out += line_end_;
  }

  char delimiter_;
  CellQuoting quoting_;
  bool byte_order_mark_;
  // CSV's rows end in CR LF (RFC 4180); TSV has no such rule, and its readers write LF.
  std::string_view line_end_;
};

class WorkbookWriter final : public TableWriter {
 public:
  explicit WorkbookWriter(const std::string& path) : workbook_(path) {}

  std::optional<std::string> Finish(std::string&, const TrainSummary* summary) override {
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

  void Tallies(std::string_view group, const std::vector<TrainSummary::Tally>& tallies) {
    for (const TrainSummary::Tally& tally : tallies)
      workbook_.CountRow(group, tally.label, tally.count);
  }

  void CountRowIfAny(std::string_view what, long long count) {
    if (count > 0) workbook_.CountRow("numery", what, count);
  }

  void WriteSummary(const TrainSummary& summary) {
    constexpr std::array<std::string_view, 3> kHeader = {"", "", "liczba"};
    workbook_.StartSheet("Podsumowanie", kHeader);
    workbook_.CountRow("numery", "przeczytane", summary.Read());
    workbook_.CountRow("numery", "poprawne", summary.Right());
    using Counted = TrainSummary::Counted;
    workbook_.CountRow("numery", "z błędną cyfrą samokontroli",
                       summary.Of(Counted::kWrongCheckDigit).count);
    CountRowIfAny("z niezgodnym oznaczeniem", summary.Of(Counted::kDisagreeing).count);
    CountRowIfAny("z brakującą lub zbędną cyfrą", summary.Of(Counted::kDigitMissingExtra).count);
    workbook_.CountRow("numery", "nie numery", summary.Of(Counted::kNotNumber).count);
    CountRowIfAny("uzupełnione z „?”", summary.Completed().count);
    CountRowIfAny("z dysponentem niezgodnym z wykazem", summary.KeepersDisagreeing().count);
    Tallies("rodzaj", summary.ByKind());
    Tallies("kategoria", summary.ByCategory());
    Tallies("zarząd", summary.ByCountry());
    workbook_.CountRow("skład", "wagony", summary.Wagons());
    if (summary.WagonsWithAxles() > 0) {
      workbook_.CountRow("skład", "osie", summary.Axles());
      workbook_.CountRow("skład", "wagony o znanej liczbie osi", summary.WagonsWithAxles());
    }
  }

  XlsxWorkbook workbook_;
};

}  // namespace

std::unique_ptr<Writer> MakeDelimitedWriter(char delimiter, bool byte_order_mark) {
  return std::make_unique<DelimitedWriter>(delimiter, byte_order_mark);
}

std::unique_ptr<Writer> MakeWorkbookWriter(const std::string& path) {
  return std::make_unique<WorkbookWriter>(path);
}

}  // namespace trevo
