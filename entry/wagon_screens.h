#pragma once
#include "shell/context.h"

namespace trevo {

// The freight and the passenger wagon number screens; each returns on Esc.
void FreightWagonScreen(Context& context);
void PassengerWagonScreen(Context& context);

}  // namespace trevo
