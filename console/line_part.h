#pragma once
// A run of text in one colour, and runs written one after another from the cursor: the check
// digit's row and every decoded line are made of them.
#include <span>
#include <string_view>

#include "console/console.h"

namespace trevo {

// One run of one colour, CP852.
struct LinePart {
  int colour = kLightGray;
  std::string_view text;
};

// Writes the parts from the cursor, each in its colour.
inline void LayParts(Console& console, std::span<const LinePart> parts) {
  for (const LinePart& part : parts) {
    console.SetForeground(part.colour);
    console.WriteText(part.text);
  }
}

}  // namespace trevo
