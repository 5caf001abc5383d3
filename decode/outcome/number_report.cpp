/*
 * Decodes the digits and gathers the result with what came beside them. The input, painted view,
 * slips and index are borrowed, so they must outlive the result; sheet and verdict start empty for
 * the caller to set.
 */
#include "decode/outcome/number_report.h"

#include <utility>

namespace trevo {

ReportedNumber DecodeNumber(NumberDecoder& decoder, InputPlace place, std::string_view given,
                            const NumberInput& input, const CheckDigitResult& check,
                            const RankedSlips* slips, const PaintedView& painted,
                            const ReferenceIndex* index) {
  DecodedNumber decoded = decoder.Decode(input.digits, check);
  return {.place = place,
          .given = given,
          .input = input,
          .decoded = std::move(decoded),
          .slips = slips,
          .painted = painted,
          .index = index,
          .sheet = {},
          .verdict = {}};
}

}  // namespace trevo
