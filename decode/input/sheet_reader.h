#pragma once
// The rows of a sheet saved as CSV or TSV, one at a time and in bounded memory: RFC 4180 quoting
// through libcsv, the delimiter told by the first line unless given, a header row told by its
// cells unless declared, and the physical line each row starts on, for messages.
#include <csv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "decode/input/input_blocks.h"

namespace trevo {

// A row beyond these is a faulty row, its cells dropped: no sheet of wagons comes near them.
inline constexpr std::size_t kLongestSheetCell = 64 * 1024;
inline constexpr std::size_t kMostSheetCells = 1024;

struct SheetSettings {
  std::optional<char> delimiter;  // told from the first line when not given
  std::optional<bool> header;  // whether the first row is a header; told from the rows if not said
};

struct SheetRow {
  long long line = 0;  // the line of the file the row starts on, from 1
  std::vector<std::string> cells;
  bool over_long = false;  // beyond the bounds above; no cells then
  // A quote opened in the row and not closed before the end of the input or the bounds: the
  // row is faulty, no cells then, and `lines` says how many lines of the file it took.
  bool open_quote = false;
  long long lines = 1;
};

class SheetReader {
 public:
  SheetReader(int fd, const SheetSettings& settings, InputBlocks::WhenWaiting when_waiting = {},
              TextReading text = {});
  ~SheetReader();
  SheetReader(const SheetReader&) = delete;
  SheetReader& operator=(const SheetReader&) = delete;

  // The next row that holds anything; false at the end of the input or after a failed read
  // (Error() then tells its errno).
  bool Next(SheetRow& row);
  // The header's cells, known once the first row has been asked for; empty when there is none.
  const std::vector<std::string>& Header();
  // The line the header stands on, once it is known; 0 when there is none.
  long long HeaderLine() const { return header_line_; }
  int Error() const { return blocks_.Error(); }
  // How its bytes are read, as far as they have come.
  TextEncoding Encoding() const { return blocks_.Encoding(); }

 private:
  void StartParser();
  void Start();
  void FeedSegment(std::string_view segment);
  bool ReadRow(SheetRow& row);
  void TellHeader();
  bool InsideQuotes() const;
  void EndRowInQuotes();
  static void OnCell(void* chars, std::size_t size, void* reader);
  static void OnRowEnd(int terminator, void* reader);

  InputBlocks blocks_;
  SheetSettings settings_;
  csv_parser parser_{};
  bool parser_ready_ = false;
  bool started_ = false;
  bool header_told_ = false;

  long long line_ = 1;  // the line the next byte fed belongs to
  long long row_line_ = 0;
  long long row_last_line_ = 0;
  bool row_started_ = false;
  // The rest of a line whose row was given up is no row of its own.
  bool skipping_line_ = false;
  SheetRow building_;
  std::size_t building_bytes_ = 0;
  // Rows complete and not handed out yet: one the feeding of a segment made, and the two the
  // header is told by.
  std::vector<SheetRow> ready_;
  std::size_t next_ready_ = 0;
  std::vector<std::string> header_;
  long long header_line_ = 0;
};

}  // namespace trevo
