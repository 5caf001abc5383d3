/*
 * Writes sheets row after row through the loaded library, then opens the finished file again and
 * checks it against the rows counted on the way. Rows go to the sheet that StartSheet opened last,
 * while widths_ gathers the widest text of each column, applied when the next sheet starts or the
 * workbook closes. A library error does not stop the writing: the first one is kept and Close
 * reports it. SetTextColumn has to follow StartSheet, which forgets the column, and precede the
 * rows it is meant for. Without a library or a workbook the row methods do nothing, and Close
 * tells why.
 */
#include "decode/output/xlsx_workbook.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/unique_fd.h"
#include "decode/output/xlsx_loading.h"

namespace trevo {

namespace {

// Wide enough for a series' purpose to be read, narrow enough for the sheet to stay a table.
constexpr std::size_t kWidestColumn = 60;
constexpr lxw_color_t kMarkedFill = 0xFFC7CE;
constexpr lxw_color_t kMarkedText = 0x9C0006;

// Characters, not bytes, as the width of a cell goes.
std::size_t Width(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "ż" is 0xC5 0xBC, of
  // which only the first counts, giving 1.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The library's failures, in Polish; the ones a run of ours cannot meet (charts, images, names
// of its own making) share the last words.
struct KnownFailure {
  lxw_error error;
  const char* told;
};
// Searched by Told; an error that is not listed is told by its number.
constexpr KnownFailure kKnownFailures[] = {
    {LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED,
     "komórka ma ponad 32 767 znaków, więcej niż arkusz Excela mieści (zapisz wynik jako CSV)"},
    {LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE,
     "ponad 1 048 576 wierszy albo 16 384 kolumn, więcej niż arkusz Excela mieści (zapisz wynik "
     "jako CSV albo podziel wejście)"},
    {LXW_ERROR_CREATING_TMPFILE, "nie można utworzyć pliku tymczasowego obok skoroszytu"},
    {LXW_ERROR_READING_TMPFILE, "nie można odczytać pliku tymczasowego obok skoroszytu"},
    {LXW_ERROR_CREATING_XLSX_FILE, "nie można utworzyć pliku skoroszytu"},
    {LXW_ERROR_ZIP_FILE_OPERATION, "nie można zapisać archiwum zip skoroszytu"},
    {LXW_ERROR_ZIP_FILE_ADD, "nie można dodać części do archiwum zip skoroszytu"},
    {LXW_ERROR_ZIP_CLOSE, "nie można zamknąć archiwum zip skoroszytu"},
    {LXW_ERROR_ZIP_BAD_ZIP_FILE, "archiwum zip skoroszytu wyszło za duże (ponad 4 GiB)"},
    {LXW_ERROR_MEMORY_MALLOC_FAILED, "brak pamięci"},
};

}  // namespace

// The folder keeps its slash: "out/a.xlsx" gives "out/", and a bare "a.xlsx" gives ".". When the
// library cannot be loaded workbook_ stays null, which the other methods test before they use
// lib_.
XlsxWorkbook::XlsxWorkbook(const std::string& path)
    : path_(path),
      temporary_folder_(path.rfind('/') == std::string::npos ? "."
                                                             : path.substr(0, path.rfind('/') + 1)),
      lib_(LoadXlsxLibrary()) {
  if (lib_ == nullptr) return;
  const XlsxMessages::Quiet quiet(messages_);
  lxw_workbook_options options{};
  // In this mode the library holds one row at a time and cannot go back to an earlier one, so rows
  // must be written in rising order, as next_row_ does.
  options.constant_memory = LXW_TRUE;
  options.tmpdir = temporary_folder_.data();
  workbook_ = lib_->workbook_new_opt(path.c_str(), &options);
  if (workbook_ == nullptr) {
    // A null workbook comes without an error code, so one is noted here for Close to report.
    Note(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return;
  }
  header_format_ = AddFormat();
  marked_format_ = AddFormat();
  text_format_ = AddFormat();
  marked_text_format_ = AddFormat();
  lib_->format_set_bold(header_format_);
  for (lxw_format* marked : {marked_format_, marked_text_format_}) {
    lib_->format_set_bg_color(marked, kMarkedFill);
    lib_->format_set_font_color(marked, kMarkedText);
  }
  // "@" is the spreadsheet's text format. Both formats need it, or a marked cell of the text
  // column would lose it.
  for (lxw_format* text : {text_format_, marked_text_format_})
    lib_->format_set_num_format(text, "@");
}

// Closing is also what frees the library's workbook. Close sets workbook_ to null, so after an
// explicit Close nothing is done twice.
XlsxWorkbook::~XlsxWorkbook() {
  // A workbook never closed by the run is given up: what went wrong is no one's to tell.
  if (workbook_ != nullptr) static_cast<void>(Close());
}

lxw_format* XlsxWorkbook::AddFormat() {
  return lib_->workbook_add_format(workbook_);
}

// LXW_NO_ERROR passes through without effect, so callers can hand over a result untested.
void XlsxWorkbook::Note(lxw_error error) {
  if (first_error_ == LXW_NO_ERROR) first_error_ = error;
}

bool XlsxWorkbook::WriteText(lxw_row_t row, std::size_t column, const char* text,
                             lxw_format* format) {
  const lxw_error error =
      lib_->worksheet_write_string(sheet_, row, static_cast<lxw_col_t>(column), text, format);
  Note(error);
  // The library reports success for an empty text without a format too, so its result alone would
  // count a row that has no cell in the file.
  return error == LXW_NO_ERROR && (*text != '\0' || format != nullptr);
}

void XlsxWorkbook::FitColumns() {
  if (sheet_ == nullptr) return;
  const XlsxMessages::Quiet quiet(messages_);
  for (std::size_t column = 0; column < widths_.size(); ++column) {
    // A widest text of 12 characters gives 13, one of 200 gives 61.
    const double width = static_cast<double>(std::min(widths_[column], kWidestColumn)) + 1;
    // The text column's own format, beside its cells': what is typed into it later stays text.
    lxw_format* format = column == text_column_ ? text_format_ : nullptr;
    Note(lib_->worksheet_set_column(sheet_, static_cast<lxw_col_t>(column),
                                    static_cast<lxw_col_t>(column), width, format));
  }
}

void XlsxWorkbook::StartSheet(std::string_view name, std::span<const std::string_view> header) {
  if (workbook_ == nullptr) return;
  // Must come before sheet_ and widths_ are replaced, as it sets the columns of the sheet just
  // finished. It returns at once when there is none.
  FitColumns();
  // Starts only after FitColumns, whose own Quiet puts standard error back when it ends and would
  // undo this one.
  const XlsxMessages::Quiet quiet(messages_);
  sheet_ = lib_->workbook_add_worksheet(workbook_, std::string(name).c_str());
  next_row_ = 0;
  widths_.clear();
  // The largest size_t equals no column index, so no column is text until SetTextColumn names one.
  text_column_ = static_cast<std::size_t>(-1);
  if (sheet_ == nullptr) {
    Note(LXW_ERROR_MEMORY_MALLOC_FAILED);
    return;
  }
  // One entry for each sheet really made, which is why back() is valid wherever sheet_ is not
  // null.
  rows_of_sheets_.push_back(0);
  lib_->worksheet_freeze_panes(sheet_, 1, 0);
  bool held = false;
  for (std::size_t column = 0; column < header.size(); ++column) {
    // WriteText stands on the right of |=, so it runs for every column; with || the cells after
    // the first one held would be skipped.
    held |= WriteText(0, column, std::string(header[column]).c_str(), header_format_);
    widths_.push_back(Width(header[column]));
  }
  rows_of_sheets_.back() += held ? 1 : 0;
  next_row_ = 1;
}

void XlsxWorkbook::Row(std::span<const std::string_view> cells, bool marked) {
  if (sheet_ == nullptr) return;
  // A row may have more cells than the header; the added columns start at width 0.
  if (widths_.size() < cells.size()) widths_.resize(cells.size(), 0);
  const XlsxMessages::Quiet quiet(messages_);
  std::string cell;
  bool held = false;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    const bool text = column == text_column_;
    lxw_format* format =
        marked ? (text ? marked_text_format_ : marked_format_) : (text ? text_format_ : nullptr);
    cell.assign(cells[column]);
    // An empty cell of a row that is not marked is left out, as a spreadsheet saves it.
    if (cell.empty() && format == nullptr) continue;
    held |= WriteText(next_row_, column, cell.c_str(), format);
    widths_[column] = std::max(widths_[column], Width(cell));
  }
  rows_of_sheets_.back() += held ? 1 : 0;
  // Moves on even when nothing was written: an unmarked row of empty cells leaves a blank line in
  // the sheet but is not in rows_of_sheets_.
  ++next_row_;
}

void XlsxWorkbook::CountRow(std::string_view group, std::string_view label, long long count) {
  if (sheet_ == nullptr) return;
  if (widths_.size() < 3) widths_.resize(3, 0);
  const XlsxMessages::Quiet quiet(messages_);
  bool held = WriteText(next_row_, 0, std::string(group).c_str(), nullptr);
  held |= WriteText(next_row_, 1, std::string(label).c_str(), nullptr);
  // A double holds whole numbers exactly up to 2^53, so counts below that are kept to the last
  // digit.
  const lxw_error error =
      lib_->worksheet_write_number(sheet_, next_row_, 2, static_cast<double>(count), nullptr);
  Note(error);
  held |= error == LXW_NO_ERROR;
  rows_of_sheets_.back() += held ? 1 : 0;
  widths_[0] = std::max(widths_[0], Width(group));
  widths_[1] = std::max(widths_[1], Width(label));
  widths_[2] = std::max(widths_[2], std::to_string(count).size());
  ++next_row_;
}

// Starts from the numbered message, lets the table replace it, and adds the system's reason after
// a colon when the library gave one.
std::string XlsxWorkbook::Told(lxw_error error) const {
  std::string told = "wewnętrzny błąd biblioteki libxlsxwriter nr " + std::to_string(error);
  for (const KnownFailure& known : kKnownFailures)
    if (known.error == error) told = known.told;
  const std::string reason = messages_.SystemReason();
  return reason.empty() ? told : told + ": " + reason;
}

// Called by Close once the library has reported no error; lib_ is not null there, as Close returns
// earlier without it.
std::optional<std::string> XlsxWorkbook::FaultOfWritten() const {
  const UniqueFd written(::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!written.Valid())
    return "nie można odczytać zapisanego skoroszytu: " + std::string(std::strerror(errno));
  const std::optional<std::string> fault =
      WorkbookFault(written.Get(), rows_of_sheets_, lib_->zlib);
  if (!fault) return std::nullopt;
  return "zapisany skoroszyt jest niepełny (" + *fault + "); zwykle brakuje miejsca na dysku";
}

std::optional<std::string> XlsxWorkbook::Close() {
  if (lib_ == nullptr) return XlsxLibraryMissing();
  lxw_error error = first_error_;
  if (workbook_ != nullptr) {
    FitColumns();
    const XlsxMessages::Quiet quiet(messages_);
    // Called even after an earlier error, since it also releases the workbook. The pointer is dead
    // afterwards whatever the result, hence the null.
    const lxw_error closed = lib_->workbook_close(workbook_);
    workbook_ = nullptr;
    // An error noted while writing comes before the one from closing, which may only follow from
    // it.
    if (error == LXW_NO_ERROR) error = closed;
  }
  if (error != LXW_NO_ERROR) return Told(error);
  return FaultOfWritten();
}

}  // namespace trevo
