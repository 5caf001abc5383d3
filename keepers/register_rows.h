#pragma once
// The register made of the cells of the list: its columns found by the header's names, the
// quirks of real copies read as what they mean, the list's date from the lines above the
// header or from the file's name.
#include <string>
#include <variant>

#include "keepers/keeper_register.h"
#include "keepers/register_table.h"

namespace trevo {

// `path` names the file in messages and stands as the register's source; `imported` is the
// time of the import.
std::variant<KeeperRegister, RegisterFailure> RegisterFromTable(const RegisterTable& table,
                                                                const std::string& path,
                                                                const std::string& imported);

// The acknowledgement the Agency's notice asks for when its list is used.
inline constexpr std::string_view kRegisterAcknowledgement =
    "Źródło: Agencja Kolejowa Unii Europejskiej (ERA), rejestr oznaczeń dysponentów pojazdów "
    "(VKM)";

}  // namespace trevo
