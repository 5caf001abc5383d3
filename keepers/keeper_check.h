#pragma once
// A keeper marking painted on a wagon checked against the register: found by its unique form,
// and whether it stands for the country painted before it.
#include <ctime>
#include <string>
#include <string_view>

#include "keepers/keeper_register.h"

namespace trevo {

struct KeeperFinding {
  enum class Verdict : std::uint8_t {
    kNoRegister,     // no register loaded: only the country was checked, against the digits
    kFound,          // in use (or corrected, or with no status) for the country painted
    kNotInRegister,  // no entry of the marking at all
    kRevoked,
    kBlocked,
    kOtherCountry,  // entries only under other countries
  };
  Verdict verdict = Verdict::kNoRegister;
  // The entry the verdict rests on; null for kNoRegister and kNotInRegister. It lives as long
  // as the register.
  const KeeperEntry* entry = nullptr;
  std::string register_date;  // the list's date, "" without one (or without a register)

  bool Disagrees() const { return verdict != Verdict::kNoRegister && verdict != Verdict::kFound; }
};

// `country` is the code painted before the hyphen ("PL", "D", "GB"), `letters` the keeper's
// letters as painted ("PKPC", "ČD"); `keeper_register` may be null.
KeeperFinding CheckKeeper(const KeeperRegister* keeper_register, std::string_view country,
                          std::string_view letters);

// Whether the register's country code ("DE", "UK", "EL") is the country painted as `painted`
// ("D", "GB", "GR"): the register writes ISO-like codes, the wagons the codes of the numbering
// tables.
bool SameCountry(std::string_view register_country, std::string_view painted);

// Older than three months on the day of `now` (UTC): a list of "2026-09-30" is old from
// 2027-01-01 on; a list of a month alone counts from its first day. A list without a date
// is not told old.
bool RegisterIsOld(std::string_view date, std::time_t now);

// "w użyciu (wykaz z 2026-11-15)", what a found entry is said with, and the sentence of a
// disagreement: "oznaczenia XYZQ nie ma w wykazie z 2026-11-15".
std::string DisagreementText(const KeeperFinding& finding, std::string_view painted);
std::string ListText(const KeeperFinding& finding);

}  // namespace trevo
