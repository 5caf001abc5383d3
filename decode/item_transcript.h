#pragma once
// What a decoding item printed, taken down cell by cell as the text page received it: whole
// lines, however long (a line that ran over its row is one line here, as it is one line of
// the item), and none lost to the page scrolling.
#include <optional>
#include <string>
#include <vector>

#include "console/text_page.h"

namespace trevo {

using PrintedLine = std::vector<Cell>;

class ItemTranscript final : public PageRecorder {
 public:
  void Put(int column, Cell cell) override;
  void Feed(bool wrapped) override;
  // The lines printed since the last call; an unfinished last line counts when it has cells.
  std::vector<PrintedLine> TakeLines();
  // Only the first line, into `line`, whose room is kept from call to call; the rest is dropped.
  void TakeLine(PrintedLine& line);

 private:
  std::vector<PrintedLine> lines_;
  PrintedLine current_;
  std::size_t offset_ = 0;  // columns of the rows the current line has already run over
};

// A cell no write reached: a gap a cursor move left inside a line.
inline constexpr std::uint8_t kUnwrittenAttribute = 0;

// The line as UTF-8; with colours, as terminal colour codes around runs of one foreground.
void AppendLineText(std::string& out, const PrintedLine& line);
void AppendColouredLine(std::string& out, const PrintedLine& line);

// A labelled line read back: the label without its mark and colon ("Zarząd"), and the value
// after it as printed, its unit included; no value where the line shows none in white.
struct LabelledLine {
  std::string label;
  std::optional<std::string> value;
  // The label exactly as printed, mark, colon and blanks included.
  std::string printed_label;
};
LabelledLine ReadLabelledLine(const PrintedLine& line);

}  // namespace trevo
