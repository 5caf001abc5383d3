// The workbook as the Agency publishes it (.xls, the binary format of the older spreadsheets),
// read through FreeXL, which hands every text cell over in UTF-8 whatever code page it was
// saved in.
#include <freexl.h>

#include <cstdio>
#include <string>

#include "keepers/register_table.h"

namespace trevo {

namespace {

class Workbook {
 public:
  explicit Workbook(const std::string& path) { status_ = freexl_open(path.c_str(), &handle_); }
  ~Workbook() {
    if (handle_ != nullptr) freexl_close(handle_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  bool Open() const { return status_ == FREEXL_OK; }
  const void* Handle() const { return handle_; }

 private:
  const void* handle_ = nullptr;
  int status_ = FREEXL_OK;
};

// A number as a sheet shows it: whole numbers without a decimal point.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string CellText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return NumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return cell.value.text_value == nullptr ? "" : cell.value.text_value;
    default: return "";
  }
}

}  // namespace

std::variant<RegisterTable, RegisterFailure> ReadWorkbookTable(const std::string& path, int fd) {
  const std::string unreadable = "plik „" + path + "”: skoroszyt .xls, którego nie da się odczytać";
  // The descriptor's own name: the file opened and checked, not whatever the name means now.
  const Workbook workbook("/proc/self/fd/" + std::to_string(fd));
  if (!workbook.Open()) return RegisterFailure{unreadable + " (uszkodzony albo innego rodzaju)"};
  unsigned int sheet_count = 0;
  if (freexl_get_info(workbook.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheet_count) != FREEXL_OK)
    return RegisterFailure{unreadable};
  RegisterTable table;
  for (unsigned int sheet = 0; sheet < sheet_count; ++sheet) {
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(workbook.Handle(), static_cast<unsigned short>(sheet)) !=
            FREEXL_OK ||
        freexl_worksheet_dimensions(workbook.Handle(), &rows, &columns) != FREEXL_OK)
      return RegisterFailure{unreadable};
    SheetRows& sheet_rows = table.sheets.emplace_back();
    sheet_rows.reserve(rows);
    for (unsigned int row = 0; row < rows; ++row) {
      TableRow& table_row = sheet_rows.emplace_back();
      table_row.row = row + 1;
      table_row.cells.reserve(columns);
      for (unsigned short column = 0; column < columns; ++column) {
        FreeXL_CellValue cell{};
        if (freexl_get_cell_value(workbook.Handle(), row, column, &cell) != FREEXL_OK)
          return RegisterFailure{unreadable + ", wiersz " + std::to_string(row + 1)};
        table_row.cells.push_back(CellText(cell));
      }
    }
  }
  return table;
}

}  // namespace trevo
