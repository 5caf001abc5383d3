#pragma once
// An Excel workbook written through libxlsxwriter, row after row in constant memory (each sheet
// goes to a temporary file until the workbook is closed): every cell text, so that a number
// keeps its leading zeros and never turns into 3.15E+11; a bold header row that stays in view;
// marked rows in red; columns as wide as what they hold.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decode/output/xlsx_library.h"
#include "decode/output/xlsx_messages.h"

namespace trevo {

class XlsxWorkbook {
 public:
  explicit XlsxWorkbook(const std::string& path);
  ~XlsxWorkbook();
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  // A new sheet, its first row the header; the rows after it go to this sheet.
  void StartSheet(std::string_view name, std::span<const std::string_view> header);
  // `text_column`: a column whose cells are marked as text for whoever types into them.
  void SetTextColumn(std::size_t column) { text_column_ = column; }
  void Row(std::span<const std::string_view> cells, bool marked);
  // A row of a group, a label and a count, the count kept as a number.
  void CountRow(std::string_view group, std::string_view label, long long count);
  // Writes the file and reads it back; what went wrong when it could not be written whole.
  [[nodiscard]] std::optional<std::string> Close();

 private:
  lxw_format* AddFormat();
  void FitColumns();
  void Note(lxw_error error);
  // A text cell; whether the sheet holds it (an empty text without a format is no cell).
  bool WriteText(lxw_row_t row, std::size_t column, const char* text, lxw_format* format);
  // What the library's error means to the user, with the system's reason it gave.
  std::string Told(lxw_error error) const;
  std::optional<std::string> FaultOfWritten() const;

  // The library's own temporary files (a sheet's rows until it is closed) go beside the
  // workbook, where the room is that the workbook needs, not into /tmp.
  std::string path_;
  std::string temporary_folder_;
  XlsxMessages messages_;
  const XlsxLibrary* lib_;
  lxw_workbook* workbook_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* header_format_ = nullptr;
  lxw_format* marked_format_ = nullptr;
  lxw_format* text_format_ = nullptr;
  lxw_format* marked_text_format_ = nullptr;
  std::size_t text_column_ = static_cast<std::size_t>(-1);
  lxw_row_t next_row_ = 0;
  // For each sheet, the rows that hold a cell: what the finished file is checked against.
  std::vector<std::size_t> rows_of_sheets_;
  std::vector<std::size_t> widths_;
  lxw_error first_error_ = LXW_NO_ERROR;
};

}  // namespace trevo
