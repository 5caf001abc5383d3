#pragma once
// The byte sequences terminals send for keys, and the PC keyboard's codes for them. Data only:
// the decoder that walks them lives in key_decoder.
#include <cstdint>
#include <span>
#include <string_view>

#include "console/pc_keys.h"

namespace trevo {

// A sequence as it follows the ESC byte: "[A", "OP", "[11~", "[[A" ...
struct EscapeSequence {
  std::string_view after_escape;
  PcKey key;
};

std::span<const EscapeSequence> EscapeSequences();

}  // namespace trevo
