/*
 * Gathers printed cells into lines, then turns a line into UTF-8, plain or coloured, or splits it
 * into label and value. Put places a cell at offset_ plus its column, Feed moves offset_ on a row
 * or closes the line, and TakeLine or TakeLines hands over what was gathered and empties the
 * transcript for the next item.
 */
#include "decode/item_transcript.h"

#include <string_view>

#include "console/cp852.h"
#include "console/cp852_utf8.h"

namespace trevo {

void ItemTranscript::Put(int column, Cell cell) {
  // Columns count from 1: after one wrapped row, column 3 is index kColumns + 2.
  const std::size_t at = offset_ + static_cast<std::size_t>(column - 1);
  if (at == current_.size()) {
    current_.push_back(cell);
    return;
  }
  // A cursor move past the end leaves a gap, filled with blanks marked unwritten so that colouring
  // and label reading can tell them from printed ones.
  if (current_.size() < at) current_.resize(at, Cell{' ', kUnwrittenAttribute});
  if (at == current_.size())
    current_.push_back(cell);
  else
    current_[at] = cell;
}

void ItemTranscript::Feed(bool wrapped) {
  if (wrapped) {
    offset_ += kColumns;
    return;
  }
  lines_.push_back(std::move(current_));
  current_.clear();
  offset_ = 0;
}

void ItemTranscript::TakeLine(PrintedLine& line) {
  line.clear();
  if (!lines_.empty()) {
    line.swap(lines_.front());
  } else {
    // With no line closed yet, the unfinished one is the first; current_ gets the caller's old
    // storage to fill next.
    line.swap(current_);
  }
  lines_.clear();
  current_.clear();
  offset_ = 0;
}

std::vector<PrintedLine> ItemTranscript::TakeLines() {
  if (!current_.empty()) lines_.push_back(std::move(current_));
  current_.clear();
  offset_ = 0;
  std::vector<PrintedLine> taken;
  taken.swap(lines_);
  return taken;
}

namespace {

void AppendCells(std::string& out, const PrintedLine& line, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) AppendUtf8(out, kCp852ToUnicode[line[i].ch]);
}

// The PC colours the decodings use, as a terminal shows them best on its own background:
// grey labels in the terminal's own colour, white values bold, the verdict green or red.
std::string_view ColourCode(int foreground) {
  switch (foreground) {
    case kWhite: return "\x1b[1m";
    case kLightGreen: return "\x1b[1;32m";
    case kGreen: return "\x1b[32m";
    case kRed: return "\x1b[31m";
    case kLightRed: return "\x1b[1;31m";
    default: return "";
  }
}

constexpr std::string_view kColourReset = "\x1b[0m";

}  // namespace

void AppendLineText(std::string& out, const PrintedLine& line) {
  AppendCells(out, line, 0, line.size());
}

void AppendColouredLine(std::string& out, const PrintedLine& line) {
  std::string_view shown;
  for (const Cell& cell : line) {
    const std::string_view code =
        cell.attr == kUnwrittenAttribute ? std::string_view{} : ColourCode(ForegroundOf(cell.attr));
    // Codes add up in a terminal, so a change resets first: green after bold white would otherwise
    // stay bold.
    if (code != shown) {
      if (!shown.empty()) out += kColourReset;
      out += code;
      shown = code;
    }
    AppendUtf8(out, kCp852ToUnicode[cell.ch]);
  }
  if (!shown.empty()) out += kColourReset;
}

LabelledLine ReadLabelledLine(const PrintedLine& line) {
  constexpr auto kMark = "■"_cp852;
  // The label is the grey start of the line, up to its first colon and the blank after it.
  std::size_t grey_end = 0;
  while (grey_end < line.size() && line[grey_end].attr != kUnwrittenAttribute &&
         ForegroundOf(line[grey_end].attr) == kLightGray)
    ++grey_end;
  // Without a colon the whole grey run is the label.
  std::size_t label_end = grey_end;
  for (std::size_t i = 0; i < grey_end; ++i) {
    if (line[i].ch == ':') {
      label_end = i + 1;
      break;
    }
  }
  if (label_end < line.size() && line[label_end].ch == ' ') ++label_end;

  LabelledLine read;
  AppendCells(read.printed_label, line, 0, label_end);
  std::string_view label = read.printed_label;
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  const std::string mark = Cp852ToUtf8(kMark.view());
  if (label.starts_with(mark)) label.remove_prefix(mark.size());
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  // The colon is last only once the blanks behind it are trimmed; a blank before it would stay in
  // the label.
  if (label.ends_with(':')) label.remove_suffix(1);
  read.label = label;

  bool white = false;
  for (std::size_t i = label_end; i < line.size(); ++i)
    white = white || (line[i].attr != kUnwrittenAttribute && ForegroundOf(line[i].attr) == kWhite);
  // One white cell after the label is enough: the value is then the whole rest of the line,
  // whatever the colours of its other cells.
  if (white) {
    read.value.emplace();
    AppendCells(*read.value, line, label_end, line.size());
  }
  return read;
}

}  // namespace trevo
