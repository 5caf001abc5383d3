#pragma once
// Where decode's inputs come from: an argument that is a number, a list (a number a line) or a
// sheet (a number in a cell of each row), from a file or standard input. Each kind is a Source
// that yields one Input at a time, with its place and, for a sheet, its row; a source that
// cannot be read on says why as a value.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decode/input/input_blocks.h"
#include "decode/input/number_input.h"
#include "decode/input/table_columns.h"

namespace trevo {

// Where an input came from: a line of standard input or of a file, or an argument, counted
// from 1.
struct InputPlace {
  enum class From { kLine, kArgument } from = From::kLine;
  long long number = 0;
  std::string_view file;  // the file a line is of, as named; empty for standard input
};

// "lista.csv:3", "(standardowe wejście):3", "argument 2": how messages and the summary name a
// place.
std::string PlaceText(const InputPlace& place);

// The row of a sheet an input came from: its own cells, and the names of the columns they take
// in a table (the sheet's, whatever the row's length); neither for a list or an argument.
struct SheetCells {
  const std::vector<std::string>* cells = nullptr;
  const std::vector<std::string>* columns = nullptr;
};

// One input, valid until the source's next one or the source's end.
struct Input {
  InputPlace place;
  std::string_view given;  // the input as it came: the line, the argument, the sheet's cell
  SheetCells sheet;
  // A row that is no number whatever it says: too long a row, or one without a number's cell.
  InputFault fault = InputFault::kNone;
  // The line was cut at kLongestNumberLine.
  bool over_long = false;
  // The lines of the file a row with a quote never closed took.
  long long row_lines = 0;
};

// Why a source ended before its end: it could not be read, or the command line asks of it
// what it cannot give (a column its header lacks).
struct SourceFailure {
  enum class Kind { kUnreadable, kMisused } kind;
  std::string message;
};

class Source {
 public:
  virtual ~Source() = default;
  // The next input; false at the end, or once the source cannot be read on.
  virtual bool Next(Input& input) = 0;
  // Why it ended early, once Next has said false.
  virtual std::optional<SourceFailure> Failure() const = 0;
  // The columns its inputs take in a table, read ahead for when need be (what is read is still
  // handed out by Next); none for a source that yields nothing.
  virtual std::optional<TableColumns> Columns() = 0;
};

// A list has a number a line; a sheet has rows of cells, one of which holds the number. Without
// a choice a file is a sheet when its name ends in .csv or .tsv.
enum class InputFormat { kByName, kList, kSheet };

struct SourceOptions {
  InputFormat format = InputFormat::kByName;
  // For sheets: the delimiter (told from the first line when not given), a declared header row,
  // and the column of the number, a place from 1 or a header's name.
  std::optional<char> delimiter;
  std::optional<bool> header;  // told from the rows when not given
  std::optional<std::string> column;
  // Called before a read of a list or sheet would wait for its input (a pipe, a terminal), so
  // that what was decoded goes out first.
  std::function<void()> when_waiting;
  // How the bytes of lists and sheets are read. Every input a source yields is UTF-8: a list's
  // line that is not has its bytes shown escaped (and is no number), a sheet's row that is not
  // ends the sheet, which cannot be read on.
  TextEncoding encoding = TextEncoding::kDetect;
  // Called with what standard error must be told of the reading: once for an input found to
  // be CP1250.
  std::function<void(std::string_view)> tell;
};

// The source of operand `operand`, argument number `argument`: a number, "-" for
// `standard_input`, or a file opened from the folder `caller_fd`. A file that cannot be opened
// is a source that yields nothing and says why.
std::unique_ptr<Source> OpenSource(const std::string& operand, long long argument,
                                   const SourceOptions& options, int standard_input, int caller_fd);

// The lines or rows of a descriptor the caller keeps open; `file` names it, "" for standard
// input, and must outlive the source.
std::unique_ptr<Source> StreamSource(int fd, std::string_view file, const SourceOptions& options);

}  // namespace trevo
