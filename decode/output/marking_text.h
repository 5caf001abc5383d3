#pragma once
// The whole marking as text lines, in the form of the decoding's other lines (" ■ label: value",
// the value bold in colour): the letters explained, the keeper and the marks, the checks
// against the digits, the slips of a wrong check digit, the numbers that fit unreadable digits
// and the codes of a marking.
#include <string>

#include "decode/output/writer.h"

namespace trevo {

// At most so many slips and completions and code ranges shown unless all are asked for.
inline constexpr std::size_t kMostSuggestions = 10;
inline constexpr std::size_t kMostCompletions = 20;
inline constexpr std::size_t kMostCodeRanges = 20;

struct TextStyle {
  bool coloured = false;
  bool all = false;  // every slip, completion and code range
};

void AppendLettersText(std::string& out, const LetterMarking& letters,
                       const LetterExplanation& explanation, TextStyle style);
// The painted keeper as the register has it, with its status and the list; without a register,
// what was checked and that no more was.
std::string KeeperText(const PaintedView& painted);

void AppendPaintedText(std::string& out, const PaintedView& painted, TextStyle style);
void AppendSlipsText(std::string& out, const RankedSlips& slips, const ReferenceIndex& index,
                     TextStyle style);
void AppendCompletionsText(std::string& out, const CompletedLine& line, TextStyle style);
void AppendMarkingText(std::string& out, const MarkingAnswer& answer, TextStyle style);

}  // namespace trevo
