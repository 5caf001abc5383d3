#pragma once
// One row per input row, bad rows included with their error, so that the rows stay beside
// those of the input: the input as written (a sheet row's own cells), then the decoded columns.
// As CSV or TSV text, or into an Excel workbook with a second sheet for the summary.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "decode/output/number_columns.h"
#include "decode/output/writer.h"

namespace trevo {

// CSV (RFC 4180, quoted where a cell needs it, rows ending in CR LF) with `delimiter` between the
// cells, or TSV (a tab, rows ending in LF); a UTF-8 byte-order mark first when asked, which a
// spreadsheet in a non-UTF-8 locale needs to read the text as UTF-8.
std::unique_ptr<Writer> MakeDelimitedWriter(char delimiter, bool byte_order_mark = false);
// The workbook is written to `path` when the run ends.
std::unique_ptr<Writer> MakeWorkbookWriter(const std::string& path);

// The bytes that make a cell of a delimited row quoted: the delimiter, a quote and the line
// ends, as a table, so that a cell is scanned with one load a byte and no branch.
class CellQuoting {
 public:
  explicit CellQuoting(char delimiter);
  bool Needed(std::string_view cell) const {
    unsigned char any = 0;
    for (const char c : cell) any |= quoted_[static_cast<unsigned char>(c)];
    return any != 0;
  }

 private:
  std::array<unsigned char, 256> quoted_{};
};

// A cell of a delimited row: quoted, its quotes doubled, where `quoting` says it must be.
void AppendDelimitedCell(std::string& out, std::string_view cell, const CellQuoting& quoting);

}  // namespace trevo
