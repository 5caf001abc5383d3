#pragma once
// The register of vehicle keeper markings as the program keeps it: every entry of the list
// the user imported, found by the marking's unique form, and which list it was.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevo {

enum class KeeperStatus : std::uint8_t {
  kInUse,
  kRevoked,
  kBlocked,
  // An entry the list says was corrected; the marking stands.
  kCorrection,
  // The list leaves the status empty.
  kNotGiven,
  // A word the program does not know; kept as written.
  kOther,
};

// The status a register's cell names: case, blanks and the dotless ı of some copies
// ("ın use") do not count.
KeeperStatus StatusOfText(std::string_view cell);
// Polish, for messages and output: "w użyciu", "wycofane", "zablokowane", "korekta",
// "bez statusu"; the list's own word for kOther.
std::string StatusText(KeeperStatus status, std::string_view written);
// The status as programs read it: "in_use", "revoked", "blocked", "correction", "none",
// "other"; and back, nothing for a word that is none of them.
std::string_view StatusKey(KeeperStatus status);
std::optional<KeeperStatus> StatusOfKey(std::string_view key);
// Revoked and blocked markings are no keeper's any more.
constexpr bool StatusStands(KeeperStatus status) {
  return status != KeeperStatus::kRevoked && status != KeeperStatus::kBlocked;
}

struct KeeperEntry {
  std::string unique;   // Latin capitals, what is unique across the countries: "CD"
  std::string painted;  // as the wagons carry it: "ČD"
  std::string name;     // the keeper, on one line
  std::string country;  // as the list writes it: ISO-like, "UK" for Great Britain
  KeeperStatus status = KeeperStatus::kNotGiven;
  std::string status_written;  // the cell as it was, for kOther
  std::string web;
  bool otif = false;
  long long row = 0;  // the list's row, from 1
};

// Which list the entries come from.
struct RegisterEdition {
  // The list's own date ("2026-11-15", or "2026-11" when only the month is known), its number
  // when it gives one instead, or empty.
  std::string date;
  std::string source;           // the file imported, as given
  std::string imported;         // when, in UTC: "2027-01-04T14:50:00Z"
  std::string acknowledgement;  // whose list it is, as its notice asks to be said
};

class KeeperRegister {
 public:
  KeeperRegister() = default;
  KeeperRegister(RegisterEdition edition, std::vector<KeeperEntry> entries);

  const RegisterEdition& Edition() const { return edition_; }
  std::span<const KeeperEntry> Entries() const { return entries_; }
  // Every entry of a unique form, in the list's order; a form may stand under several
  // countries.
  std::span<const KeeperEntry> Find(std::string_view unique) const;
  // How many unique forms the list holds.
  std::size_t MarkingCount() const { return markings_; }

 private:
  RegisterEdition edition_;
  std::vector<KeeperEntry> entries_;  // by unique form, then by row
  std::size_t markings_ = 0;
};

}  // namespace trevo
