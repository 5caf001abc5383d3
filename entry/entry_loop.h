#pragma once
#include "entry/entry_table.h"
#include "shell/context.h"

namespace trevo {

// Runs the digit entry of a drawn wagon screen from an empty mask until Esc, redrawing the
// decoding after every accepted key. Nothing is cleared on the way out: the caller redraws.
void RunDigitEntry(Context& context, const EntryTable& table);

}  // namespace trevo
