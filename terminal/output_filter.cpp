/*
 * Copies the output byte by byte, jumping over any unwanted string that starts at the current
 * position.
 */
#include "terminal/output_filter.h"

namespace trevo {

std::string WithoutSequences(std::string_view output, std::span<const std::string> unwanted) {
  std::string kept;
  kept.reserve(output.size());
  std::size_t at = 0;
  while (at < output.size()) {
    std::size_t skip = 0;
    // When several match here, the last in the list sets the length.
    for (const std::string& sequence : unwanted)
      if (!sequence.empty() && output.substr(at).starts_with(sequence)) skip = sequence.size();
    if (skip > 0) {
      at += skip;
    } else {
      kept += output[at++];
    }
  }
  return kept;
}

}  // namespace trevo
