#pragma once
// A keeper marking as the register compares it: the letters painted on a wagon ("ČD", "RhB",
// "RZD/РЖД", "МТ") made the register's unique form ("CD", "RHB", "RZD", "MT").
#include <optional>
#include <string>
#include <string_view>

namespace trevo {

// Small letters count as capitals, a letter with marks as the letter without them, Ø as O and
// Æ as A, a Cyrillic letter as its ISO 9 transliteration without marks, and a translation
// after "/" is left out. Nothing when a character is none of these letters, or none is left.
std::optional<std::string> UniqueKeeperForm(std::string_view painted);

}  // namespace trevo
