#pragma once
// The whole marking as JSON values: what was painted and how it agrees with the digits, the
// slips of a wrong check digit, the numbers that fit unreadable digits, the codes of letters.
#include <nlohmann/json.hpp>
#include <string>

#include "decode/output/writer.h"

namespace trevo {

nlohmann::ordered_json LettersJson(const LetterMarking& letters,
                                   const LetterExplanation& explanation);
nlohmann::ordered_json PaintedJson(const PaintedView& painted);
// Every slip: the check digit's own fix first, then in their ranks, those that disagree with
// what was painted last.
// The same bytes as nlohmann would write for them.
void AppendSlipsJson(std::string& out, const RankedSlips& slips, const ReferenceIndex& index);
// The first `shown` of the line's completions' array, written as text.
void AppendCompletionsJson(std::string& out, const CompletedLine& line, std::size_t shown);
nlohmann::ordered_json CodesJson(const CodeSearch& codes);

}  // namespace trevo
