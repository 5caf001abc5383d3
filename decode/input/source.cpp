#include "decode/input/source.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "console/iconv_utf8.h"
#include "console/printable_text.h"
#include "console/termination.h"
#include "console/unique_fd.h"
#include "console/utf8.h"
#include "decode/input/line_reader.h"
#include "decode/input/operands.h"
#include "decode/input/sheet_number_cell.h"
#include "decode/input/sheet_reader.h"

namespace trevo {

namespace {

std::string InputName(std::string_view file) {
  return file.empty() ? std::string("standardowe wejście") : std::string(file);
}

// What a failed read of an input says: `what` is what a directory in its place is not.
SourceFailure ReadFailure(std::string_view file, int error, std::string_view what) {
  if (error == EISDIR)
    return {SourceFailure::Kind::kUnreadable,
            InputName(file) + " to katalog, a nie " + std::string(what)};
  return {SourceFailure::Kind::kUnreadable,
          (file.empty() ? std::string("nie można czytać standardowego wejścia")
                        : "nie można czytać pliku " + std::string(file)) +
              ": " + std::strerror(error)};
}

// How a list's or a sheet's bytes are read, and the word standard error has when a file is
// found to be CP1250.
TextReading TextOf(const SourceOptions& options, std::string_view file) {
  TextReading text{options.encoding, {}};
  if (options.tell)
    text.when_told_cp1250 = [tell = options.tell, file] {
      tell(InputName(file) +
           ": bajty spoza UTF-8 wyglądają na CP1250 (Windows, Europa Środkowa) i tak są "
           "czytane; --encoding cp1250 albo utf-8 rozstrzyga to z góry");
    };
  return text;
}

class ArgumentSource final : public Source {
 public:
  ArgumentSource(std::string_view given, long long argument) : given_(given), argument_(argument) {}
  bool Next(Input& input) override {
    if (done_) return false;
    done_ = true;
    input = {{InputPlace::From::kArgument, argument_, ""}, given_, {}};
    input.over_long = given_.size() > kLongestNumberLine;
    return true;
  }
  std::optional<SourceFailure> Failure() const override { return std::nullopt; }
  std::optional<TableColumns> Columns() override { return ListColumns(); }

 private:
  std::string given_;
  long long argument_;
  bool done_ = false;
};

// A file that could not be opened: no input, and why.
class UnopenedSource final : public Source {
 public:
  explicit UnopenedSource(std::string message) : message_(std::move(message)) {}
  bool Next(Input&) override { return false; }
  std::optional<SourceFailure> Failure() const override {
    return SourceFailure{SourceFailure::Kind::kUnreadable, message_};
  }
  std::optional<TableColumns> Columns() override { return std::nullopt; }

 private:
  std::string message_;
};

class ListSource final : public Source {
 public:
  ListSource(int fd, std::string_view file, const SourceOptions& options)
      : reader_(fd, options.when_waiting, TextOf(options, file)), file_(file) {}
  bool Next(Input& input) override {
    InputLine line;
    while (reader_.Next(line)) {
      ++number_;
      if (line.skipped) continue;
      input = {{InputPlace::From::kLine, number_, file_}, line.text, {}};
      input.over_long = line.over_long;
      // The line goes on into the outputs, which are UTF-8: its bytes that are not are shown
      // as a message shows them. A line cut at its bound is too long whatever it holds.
      if (!IsUtf8(line.text)) {
        shown_ = Utf8Escaped(line.text);
        input.given = shown_;
        if (!line.over_long) input.fault = InputFault::kNotText;
      }
      return true;
    }
    return false;
  }
  std::optional<SourceFailure> Failure() const override {
    if (reader_.Error() == 0) return std::nullopt;
    return ReadFailure(file_, reader_.Error(), "lista numerów");
  }
  std::optional<TableColumns> Columns() override { return ListColumns(); }

 private:
  LineReader reader_;
  std::string_view file_;
  long long number_ = 0;
  std::string shown_;
};

SheetSettings SettingsFor(const SourceOptions& options, std::string_view file) {
  SheetSettings settings;
  settings.delimiter = options.delimiter;
  if (!settings.delimiter && NamesTabSheet(file)) settings.delimiter = '\t';
  settings.header = options.header;
  return settings;
}

// The rows read ahead at most for a row with cells, the one that tells a sheet without a header
// how wide it is: a faulty row has none. Past them, a row's cells beyond the width follow the
// decoded columns.
constexpr std::size_t kRowsReadForWidth = 64;

class SheetSource final : public Source {
 public:
  SheetSource(int fd, std::string_view file, const SourceOptions& options)
      : reader_(fd, SettingsFor(options, file), options.when_waiting, TextOf(options, file)),
        file_(file) {
    if (std::optional<std::string> fault = column_.Choose(options.column, reader_.Header()))
      misuse_ = SourceFailure{SourceFailure::Kind::kMisused, InputName(file) + ": " + *fault};
  }
  bool Next(Input& input) override {
    if (misuse_ || !HeaderIsText()) return false;
    if (!columns_told_) TellColumns();
    if (!NextRow()) return false;
    // A cell that is not UTF-8 would go into the outputs as it is: the sheet is not read on.
    unreadable_ = NotText(row_.cells, row_.line, reader_.Header());
    if (unreadable_) return false;
    input = {{InputPlace::From::kLine, row_.line, file_},
             {},
             {&row_.cells, columns_ ? &columns_->names : nullptr}};
    if (row_.over_long || row_.open_quote) {
      input.fault = row_.open_quote ? InputFault::kOpenQuote : InputFault::kRowTooLong;
      input.row_lines = row_.lines;
      return true;
    }
    const std::optional<std::size_t> at = column_.For(row_);
    if (!at) {
      input.fault = InputFault::kNoNumberInRow;
      return true;
    }
    static const std::string kNoCell;
    const std::string& cell = *at < row_.cells.size() ? row_.cells[*at] : kNoCell;
    input.given = cell;
    input.over_long = cell.size() > kLongestNumberLine;
    return true;
  }
  std::optional<SourceFailure> Failure() const override {
    if (misuse_) return misuse_;
    if (unreadable_) return unreadable_;
    if (reader_.Error() == 0) return std::nullopt;
    return ReadFailure(file_, reader_.Error(), "arkusz");
  }
  std::optional<TableColumns> Columns() override {
    // A sheet that will not be read has no rows to place.
    if (misuse_ || !HeaderIsText()) return std::nullopt;
    if (!columns_told_) TellColumns();
    return columns_;
  }

 private:
  static bool HasCells(const SheetRow& row) { return !row.over_long && !row.open_quote; }

  // The header's names, and as many more as the first row with cells holds past them.
  void TellColumns() {
    columns_told_ = true;
    const std::vector<std::string>& header = reader_.Header();
    std::size_t width = header.size();
    SheetRow row;
    while (ahead_.size() < kRowsReadForWidth && reader_.Next(row)) {
      ahead_.push_back(std::move(row));
      if (HasCells(ahead_.back())) {
        width = std::max(width, ahead_.back().cells.size());
        break;
      }
    }
    if (header.empty() && ahead_.empty()) return;
    TableColumns columns{true, !header.empty(), header};
    for (std::size_t column = header.size(); column < width; ++column)
      columns.names.push_back("column_" + std::to_string(column + 1));
    columns_ = std::move(columns);
  }

  bool NextRow() {
    if (next_ahead_ == ahead_.size()) return reader_.Next(row_);
    row_ = std::move(ahead_[next_ahead_++]);
    if (next_ahead_ == ahead_.size()) {
      ahead_.clear();
      next_ahead_ = 0;
    }
    return true;
  }

  // Whether the header is text; a sheet whose header is not is read no further.
  bool HeaderIsText() {
    if (!header_checked_) {
      header_checked_ = true;
      unreadable_ = NotText(reader_.Header(), reader_.HeaderLine(), reader_.Header());
    }
    return !unreadable_;
  }

  // The first cell of `cells` (the row on `line`) that is not UTF-8, said with its byte and
  // what to do.
  std::optional<SourceFailure> NotText(const std::vector<std::string>& cells, long long line,
                                       const std::vector<std::string>& header) const {
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [](const std::string& text) { return !IsUtf8(text); });
    if (cell == cells.end()) return std::nullopt;
    const auto column = static_cast<std::size_t>(cell - cells.begin());
    std::string where = "kolumna " + std::to_string(column + 1);
    if (&cells != &header && column < header.size() && IsUtf8(header[column]))
      where += " („" + header[column] + "”)";
    std::string_view rest = *cell;
    for (Utf8Sequence sequence = ReadUtf8(rest); sequence.status == Utf8Sequence::Status::kValid;
         sequence = ReadUtf8(rest))
      rest.remove_prefix(sequence.length);
    const std::string byte = PrintableText(rest.substr(0, 1));
    std::string why;
    if (reader_.Encoding() == TextEncoding::kCp1250)
      why = " nie jest znakiem CP1250; sprawdź, w jakim kodowaniu zapisano arkusz";
    else if (std::string converted; Utf8FromEncoding("CP1250").Append(converted, *cell))
      why = " nie jest znakiem UTF-8; zapisz arkusz jako CSV UTF-8 albo podaj --encoding cp1250";
    else
      why = " nie jest znakiem UTF-8 ani CP1250; zapisz arkusz jako CSV UTF-8";
    return SourceFailure{
        SourceFailure::Kind::kUnreadable,
        PlaceText({InputPlace::From::kLine, line, file_}) + ": " + where + ": bajt " + byte + why};
  }

  SheetReader reader_;
  std::string_view file_;
  SheetNumberCell column_;
  SheetRow row_;
  std::optional<SourceFailure> misuse_;
  std::optional<SourceFailure> unreadable_;
  bool header_checked_ = false;
  bool columns_told_ = false;
  std::optional<TableColumns> columns_;
  // Rows read to tell the columns, handed out before the reader's next ones.
  std::vector<SheetRow> ahead_;
  std::size_t next_ahead_ = 0;
};

// A source over a file of its own, which it closes at its end.
class FileSource final : public Source {
 public:
  FileSource(UniqueFd file, std::string name, const SourceOptions& options)
      : file_(std::move(file)),
        name_(std::move(name)),
        inner_(StreamSource(file_.Get(), name_, options)) {}
  bool Next(Input& input) override { return inner_->Next(input); }
  std::optional<SourceFailure> Failure() const override { return inner_->Failure(); }
  std::optional<TableColumns> Columns() override { return inner_->Columns(); }

 private:
  UniqueFd file_;
  std::string name_;  // the places of the inputs name it
  std::unique_ptr<Source> inner_;
};

bool ReadAsSheet(const SourceOptions& options, std::string_view file) {
  if (options.format == InputFormat::kByName) return NamesSheet(file);
  return options.format == InputFormat::kSheet;
}

}  // namespace

std::string PlaceText(const InputPlace& place) {
  if (place.from == InputPlace::From::kArgument) return "argument " + std::to_string(place.number);
  // As grep names it, so that an editor's "file:line:" reader takes it too.
  if (place.file.empty()) return "(standardowe wejście):" + std::to_string(place.number);
  return std::string(place.file) + ":" + std::to_string(place.number);
}

std::unique_ptr<Source> StreamSource(int fd, std::string_view file, const SourceOptions& options) {
  if (ReadAsSheet(options, file)) return std::make_unique<SheetSource>(fd, file, options);
  return std::make_unique<ListSource>(fd, file, options);
}

std::unique_ptr<Source> OpenSource(const std::string& operand, long long argument,
                                   const SourceOptions& options, int standard_input,
                                   int caller_fd) {
  switch (KindOfOperand(operand)) {
    case OperandKind::kNumber: return std::make_unique<ArgumentSource>(operand, argument);
    case OperandKind::kStandardInput: return StreamSource(standard_input, "", options);
    case OperandKind::kFile: break;
  }
  UniqueFd file(::openat(caller_fd, operand.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!file.Valid()) {
    const int error = errno;
    // A pipe with no writer yet holds the open until a termination interrupts it.
    if (error == EINTR) EndIfTerminating();
    std::string message = "nie można otworzyć pliku " + operand + ": " + std::strerror(error);
    if (error == ENOENT && MayBeMeantAsNumber(operand))
      message += "; jako numer: " + FaultMessage(ReadNumberInput(operand));
    return std::make_unique<UnopenedSource>(std::move(message));
  }
  return std::make_unique<FileSource>(std::move(file), operand, options);
}

}  // namespace trevo
