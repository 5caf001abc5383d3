#pragma once
// A register file as the user has it (the published workbook, or CSV or TSV saved from it)
// read into a register, for an import or for one run.
#include <string>
#include <variant>

#include "keepers/keeper_register.h"
#include "keepers/register_table.h"

namespace trevo {

std::variant<KeeperRegister, RegisterFailure> ReadRegisterFile(const std::string& path,
                                                               const std::string& imported);

}  // namespace trevo
