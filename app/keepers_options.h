#pragma once
// The command line of `trevolankusmirado keepers`: import FILE, find MARKING…, or nothing.
#include <CLI/CLI.hpp>

#include "keepers/keepers_command.h"

namespace trevo {

// Adds the command to `app`; once parsed, `options` holds what was asked.
CLI::App* AddKeepersCommand(CLI::App& app, KeepersOptions& options);

}  // namespace trevo
