#pragma once
// The register the user imported, kept for every later run: one file in the user's data
// folder, replaced whole or not at all.
#include <optional>
#include <string>
#include <variant>

#include "keepers/keeper_register.h"
#include "keepers/register_table.h"

namespace trevo {

// $XDG_DATA_HOME/trevolankusmirado/keepers.tsv, $XDG_DATA_HOME being ~/.local/share when it is
// not set or not absolute; nothing without either.
std::optional<std::string> StoredRegisterPath();

// The register as stored; RegisterFailure with `absent` when there is none.
struct StoredRegisterFailure {
  RegisterFailure failure;
  bool absent = false;
};
std::variant<KeeperRegister, StoredRegisterFailure> LoadRegister(const std::string& path);

// Writes the register beside `path` and renames it there once it is whole and on the disk, so
// that a failure at any step leaves the register stored before in use. The folders on the way
// are made as needed.
std::optional<RegisterFailure> SaveRegister(const KeeperRegister& keeper_register,
                                            const std::string& path);

// The stored form, for the tests and the benchmark: the whole file as text, and back.
std::string StoredText(const KeeperRegister& keeper_register);
std::variant<KeeperRegister, RegisterFailure> RegisterFromStoredText(std::string_view text,
                                                                     const std::string& path);

}  // namespace trevo
