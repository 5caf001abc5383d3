/*
 * Keeps the imported entries sorted by unique form and translates their status between the list's
 * wording, the program's keys and Polish. The constructor sets up the order once, and both the
 * count of markings and the binary search in Find depend on it. The status functions hold no state
 * and can be called without a register.
 */
#include "keepers/keeper_register.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trevo {

namespace {

// Read in both directions by StatusKey and StatusOfKey, so each status and each key may stand here
// only once.
constexpr std::array<std::pair<KeeperStatus, std::string_view>, 6> kStatusKeys{{
    {KeeperStatus::kInUse, "in_use"},
    {KeeperStatus::kRevoked, "revoked"},
    {KeeperStatus::kBlocked, "blocked"},
    {KeeperStatus::kCorrection, "correction"},
    {KeeperStatus::kNotGiven, "none"},
    {KeeperStatus::kOther, "other"},
}};

// Small ASCII letters for capitals, "i" for the dotless ı, one blank for each run of blanks,
// none at either end.
std::string Folded(std::string_view cell) {
  std::string folded;
  bool blank = false;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0') {
      // A blank is only remembered here and written before the next character, so leading and
      // trailing ones vanish: "  In  Use " becomes "in use".
      blank = !folded.empty();
      continue;
    }
    if (blank) folded += ' ';
    blank = false;
    // The dotless ı takes two bytes; the length check keeps the look ahead inside the cell, and
    // the extra step skips the second byte.
    if (c == '\xC4' && i + 1 < cell.size() && cell[i + 1] == '\xB1') {  // U+0131 ı
      folded += 'i';
      ++i;
    } else {
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return folded;
}

}  // namespace

std::string_view StatusKey(KeeperStatus status) {
  for (const auto& [known, key] : kStatusKeys)
    if (known == status) return key;
  return "";
}

std::optional<KeeperStatus> StatusOfKey(std::string_view key) {
  for (const auto& [status, known] : kStatusKeys)
    if (known == key) return status;
  return std::nullopt;
}

// The whole folded cell must match, so "in use since May" is kOther.
KeeperStatus StatusOfText(std::string_view cell) {
  const std::string folded = Folded(cell);
  if (folded.empty()) return KeeperStatus::kNotGiven;
  if (folded == "in use") return KeeperStatus::kInUse;
  if (folded == "revoked") return KeeperStatus::kRevoked;
  if (folded == "blocked") return KeeperStatus::kBlocked;
  if (folded == "correction") return KeeperStatus::kCorrection;
  return KeeperStatus::kOther;
}

std::string StatusText(KeeperStatus status, std::string_view written) {
  switch (status) {
    case KeeperStatus::kInUse: return "w użyciu";
    case KeeperStatus::kRevoked: return "wycofane";
    case KeeperStatus::kBlocked: return "zablokowane";
    case KeeperStatus::kCorrection: return "korekta";
    case KeeperStatus::kNotGiven: return "bez statusu";
    case KeeperStatus::kOther: break;
  }
  return std::string(written);
}

// The stable sort leaves entries of one form in the order they came in, which decides the entry
// CheckKeeper meets first.
KeeperRegister::KeeperRegister(RegisterEdition edition, std::vector<KeeperEntry> entries)
    : edition_(std::move(edition)), entries_(std::move(entries)) {
  const auto by_unique = [](const KeeperEntry& a, const KeeperEntry& b) {
    return a.unique < b.unique;
  };
  // A stored register comes in order already: every run that reads one would sort it anew.
  if (!std::is_sorted(entries_.begin(), entries_.end(), by_unique))
    std::stable_sort(entries_.begin(), entries_.end(), by_unique);
  // Equal forms are neighbours after sorting, so each change of form is a new marking: CD, CD,
  // PKPC counts 2.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (i == 0 || entries_[i].unique != entries_[i - 1].unique) ++markings_;
}

std::span<const KeeperEntry> KeeperRegister::Find(std::string_view unique) const {
  // equal_range compares entry with key and key with entry, so both orders are needed.
  struct ByUnique {
    bool operator()(const KeeperEntry& entry, std::string_view key) const {
      return entry.unique < key;
    }
    bool operator()(std::string_view key, const KeeperEntry& entry) const {
      return key < entry.unique;
    }
  };
  const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), unique, ByUnique{});
  // A view into entries_, empty when no entry has the form; it is valid only while the register
  // keeps those entries.
  return {first, last};
}

}  // namespace trevo
