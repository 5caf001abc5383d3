#pragma once
#include "console/console.h"

namespace trevo {

// Slides the whole page up and out of view, faster and faster, then leaves the screen blank in
// the current attribute with the cursor at the top left.
void ScrollScreenAway(Console& console);

}  // namespace trevo
