/*
 * Looks a painted marking up in the register, judges it, and puts the outcome into Polish.
 * CheckKeeper asks for the letters' unique form, takes the register's entries of that form and
 * lets country and status choose the one its verdict rests on. The text functions work from the
 * resulting finding alone, without going back to the register. RegisterIsOld stands apart: it
 * needs just the list's date and the present time.
 */
#include "keepers/keeper_check.h"

#include <array>
#include <optional>
#include <utility>

#include "keepers/keeper_letters.h"

namespace trevo {

namespace {

// The codes of the numbering tables that the register writes otherwise (ISO 3166, with the
// European Union's EL for Greece and UK for Great Britain, either form accepted); a code not
// here is written the same in both.
constexpr std::pair<std::string_view, std::string_view> kRegisterCodes[] = {
    {"A", "AT"},   {"B", "BE"},   {"BIH", "BA"}, {"CU", "CU"},  {"D", "DE"},   {"E", "ES"},
    {"EST", "EE"}, {"ET", "EG"},  {"F", "FR"},   {"FIN", "FI"}, {"FL", "LI"},  {"GB", "UK"},
    {"GB", "GB"},  {"GR", "EL"},  {"GR", "GR"},  {"H", "HU"},   {"I", "IT"},   {"IRL", "IE"},
    {"IRQ", "IQ"}, {"J", "JP"},   {"KS", "KG"},  {"L", "LU"},   {"LIE", "LI"}, {"M", "MT"},
    {"MGL", "MN"}, {"N", "NO"},   {"P", "PT"},   {"PRK", "KP"}, {"RC", "CN"},  {"RL", "LB"},
    {"ROK", "KR"}, {"RUS", "RU"}, {"S", "SE"},   {"SCG", "RS"}, {"SCG", "ME"}, {"SLO", "SI"},
    {"SRB", "RS"}, {"SYR", "SY"}, {"SE", "SE"},  {"TR", "TR"},  {"UA", "UA"},  {"UZ", "UZ"},
    {"VN", "VN"},  {"BY", "BY"},  {"MD", "MD"},  {"LT", "LT"},  {"LV", "LV"},
};

// Worded for the middle of a sentence; ListText gives the form that stands by itself.
std::string ListName(const KeeperFinding& finding) {
  return finding.register_date.empty() ? "w wykazie bez daty"
                                       : "w wykazie z " + finding.register_date;
}

struct CivilDay {
  int year;
  int month;
  int day;
};

// "2026-11-15" gives {2026, 11, 15} and "2026-11" gives {2026, 11, 1}; "wersja 12" gives nothing,
// as its first four characters are no digits.
std::optional<CivilDay> DayOf(std::string_view date) {
  const auto number = [&](std::size_t at, std::size_t length) -> std::optional<int> {
    if (date.size() < at + length) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      if (date[i] < '0' || date[i] > '9') return std::nullopt;
      value = value * 10 + (date[i] - '0');
    }
    return value;
  };
  const std::optional<int> year = number(0, 4);
  const std::optional<int> month = number(5, 2);
  // Reading date[4] is in bounds here because a month that was read proves at least seven
  // characters.
  if (!year || !month || date[4] != '-' || *month < 1 || *month > 12) return std::nullopt;
  const std::optional<int> day = date.size() >= 10 && date[7] == '-' ? number(8, 2) : 1;
  if (!day) return std::nullopt;
  return CivilDay{*year, *month, *day};
}

}  // namespace

// A painted code may have several rows (SCG is RS or ME), so a mismatch does not end the search.
// Once a code has a row, only its rows count: "D" matches "DE" but not "D". "PL" has no row and is
// compared as it is.
bool SameCountry(std::string_view register_country, std::string_view painted) {
  bool mapped = false;
  for (const auto& [code, iso] : kRegisterCodes) {
    if (code != painted) continue;
    mapped = true;
    if (iso == register_country) return true;
  }
  return !mapped && register_country == painted;
}

KeeperFinding CheckKeeper(const KeeperRegister* keeper_register, std::string_view country,
                          std::string_view letters) {
  KeeperFinding finding;
  if (keeper_register == nullptr) return finding;
  finding.register_date = keeper_register->Edition().date;
  const std::optional<std::string> unique = UniqueKeeperForm(letters);
  // Letters without a unique form, such as "PKP1", get an empty span and so end as not in the
  // register.
  const auto entries = unique ? keeper_register->Find(*unique) : std::span<const KeeperEntry>{};
  if (entries.empty()) {
    finding.verdict = KeeperFinding::Verdict::kNotInRegister;
    return finding;
  }
  // The country's entry that stands first, then one revoked or blocked; other countries' last.
  const KeeperEntry* of_country = nullptr;
  // An entry that stands wins even after a revoked one of the same country, so the loop may not
  // stop at the first country match.
  for (const KeeperEntry& entry : entries) {
    if (!SameCountry(entry.country, country)) continue;
    if (StatusStands(entry.status)) {
      finding.verdict = KeeperFinding::Verdict::kFound;
      finding.entry = &entry;
      return finding;
    }
    if (of_country == nullptr) of_country = &entry;
  }
  if (of_country != nullptr) {
    finding.entry = of_country;
    // Standing entries have already returned above, so a status other than revoked can only be
    // blocked here, as StatusStands defines it.
    finding.verdict = of_country->status == KeeperStatus::kRevoked
                          ? KeeperFinding::Verdict::kRevoked
                          : KeeperFinding::Verdict::kBlocked;
    return finding;
  }
  finding.verdict = KeeperFinding::Verdict::kOtherCountry;
  // The span is not empty at this point, so there is a first entry to fall back on when none
  // stands.
  finding.entry = &entries.front();
  for (const KeeperEntry& entry : entries)
    if (StatusStands(entry.status)) {
      finding.entry = &entry;
      break;
    }
  return finding;
}

bool RegisterIsOld(std::string_view date, std::time_t now) {
  const std::optional<CivilDay> listed = DayOf(date);
  if (!listed) return false;
  std::tm today{};
  gmtime_r(&now, &today);
  // Three months on, the same day of the month (past a month's end is past the month).
  int month = listed->month + 3;
  // Counting months from 0 keeps December in its own year: September gives 12, so 11 / 12 adds no
  // year and the month stays 12; November gives 14, so 13 / 12 adds one year and the month becomes
  // 2.
  int year = listed->year + (month - 1) / 12;
  month = (month - 1) % 12 + 1;
  const std::array<int, 3> limit{year, month, listed->day};
  const std::array<int, 3> day{today.tm_year + 1900, today.tm_mon + 1, today.tm_mday};
  // Arrays compare year first, then month, then day. The limit day itself is not old yet, and a
  // limit such as February 30 is passed on March 1.
  return day > limit;
}

std::string ListText(const KeeperFinding& finding) {
  return finding.register_date.empty() ? "wykaz bez daty" : "wykaz z " + finding.register_date;
}

// Here `painted` is the whole marking, "PL-XYZQ", not the country code alone. The result is empty
// for the verdicts that do not disagree.
std::string DisagreementText(const KeeperFinding& finding, std::string_view painted) {
  const std::string marking = "oznaczenie " + std::string(painted);
  const KeeperEntry* entry = finding.entry;
  const std::string keeper = entry && !entry->name.empty() ? " (" + entry->name + ")" : "";
  switch (finding.verdict) {
    case KeeperFinding::Verdict::kNotInRegister:
      return "oznaczenia " + std::string(painted) + " nie ma " + ListName(finding);
    case KeeperFinding::Verdict::kRevoked:
      return marking + " jest " + ListName(finding) + " wycofane" + keeper;
    case KeeperFinding::Verdict::kBlocked:
      return marking + " jest " + ListName(finding) + " zablokowane" + keeper;
    case KeeperFinding::Verdict::kOtherCountry:
      return marking + " jest " + ListName(finding) + " zarejestrowane dla kraju " +
             entry->country + keeper + ", nie dla kraju z oznaczenia";
    case KeeperFinding::Verdict::kNoRegister:
    case KeeperFinding::Verdict::kFound: break;
  }
  return "";
}

}  // namespace trevo
