/*
 * Reads a register in two steps, the file into a table and the table into entries, and passes on
 * the failure of either step unchanged.
 */
#include "keepers/register_file.h"

#include "keepers/register_rows.h"

namespace trevo {

std::variant<KeeperRegister, RegisterFailure> ReadRegisterFile(const std::string& path,
                                                               const std::string& imported) {
  std::variant<RegisterTable, RegisterFailure> table = ReadRegisterTable(path);
  if (auto* failure = std::get_if<RegisterFailure>(&table)) return std::move(*failure);
  return RegisterFromTable(std::get<RegisterTable>(table), path, imported);
}

}  // namespace trevo
