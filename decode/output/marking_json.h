#pragma once
// The whole marking as JSON values: what was painted and how it agrees with the digits, the
// slips of a wrong check digit, the numbers that fit unreadable digits, the codes of letters.
#include <cstddef>

#include "decode/output/json_line.h"
#include "decode/output/writer.h"

namespace trevo {

// The keys of letters explained, into the object open.
void AppendLettersJson(JsonLine& line, const LetterMarking& letters,
                       const LetterExplanation& explanation);
// What was painted beside a number and how it agrees with the digits, as one object.
void AppendPaintedJson(JsonLine& line, const PaintedView& painted);
// Every slip: the check digit's own fix first, then in their ranks, those that disagree with
// what was painted last.
void AppendSlipsJson(JsonLine& line, const RankedSlips& slips, const ReferenceIndex& index);
// The first `shown` of the line's completions, as an array.
void AppendCompletionsJson(JsonLine& line, const CompletedLine& completed, std::size_t shown);
// The code ranges of letters, as an array.
void AppendCodesJson(JsonLine& line, const CodeSearch& codes);

}  // namespace trevo
