/*
 * Answers one keepers request as text for two output streams plus an exit status; nothing is
 * printed here. An import reads the given file, loads the register stored so far to name what is
 * being replaced, and only then saves the new one. Showing and finding both load the stored
 * register first and end with status 1 when there is none or it cannot be read. Finding then
 * reduces each argument to its unique form, looks it up and gathers hits, misses and bad arguments
 * in one answer.
 */
#include "keepers/keepers_command.h"

#include <optional>
#include <string_view>
#include <variant>

#include "console/polish_count.h"
#include "keepers/keeper_letters.h"
#include "keepers/keeper_register.h"
#include "keepers/register_file.h"
#include "keepers/register_store.h"

namespace trevo {

namespace {

constexpr std::string_view kProgram = "trevolankusmirado: ";
constexpr PolishNoun kMarkings{"oznaczenie", "oznaczenia", "oznaczeń"};
constexpr PolishNoun kEntries{"wpis", "wpisy", "wpisów"};
constexpr int kNotFound = 1;
constexpr int kNotAMarking = 2;
constexpr int kNotImported = 4;

constexpr std::string_view kHowToImport =
    "trevolankusmirado keepers import PLIK zaimportuje wykaz ze skoroszytu .xls, w jakim "
    "Agencja Kolejowa Unii Europejskiej go publikuje, albo z zapisanego z niego pliku CSV lub "
    "TSV";

std::string ListName(const RegisterEdition& edition) {
  return edition.date.empty() ? "wykaz oznaczeń dysponentów bez daty"
                              : "wykaz oznaczeń dysponentów z " + edition.date;
}

std::string Counts(const KeeperRegister& keeper_register) {
  std::string text = PolishCount(static_cast<long long>(keeper_register.MarkingCount()), kMarkings);
  // Entries outnumber markings when one marking is listed under several countries: 16 entries with
  // TWIN under PL and DE give "15 oznaczeń (16 wpisów)". With equal counts the brackets are left
  // out.
  if (keeper_register.Entries().size() != keeper_register.MarkingCount())
    text += " (" + PolishCount(static_cast<long long>(keeper_register.Entries().size()), kEntries) +
            ")";
  return text;
}

// "2027-01-04T14:50:00Z" as a reader takes it: "2027-01-04 14:50 UTC".
std::string ReadableTime(const std::string& stamp) {
  // The cuts below need 16 characters, as far as the minutes, with the T at index 10. A stamp of
  // another shape is returned unchanged.
  if (stamp.size() < 16 || stamp[10] != 'T') return stamp;
  return stamp.substr(0, 10) + " " + stamp.substr(11, 5) + " UTC";
}

std::string EntryLine(const KeeperEntry& entry) {
  std::string line = entry.painted;
  // The unique form is added only where the painted one differs: "ČDX (CDX)", but plain "PKPC".
  if (entry.painted != entry.unique) line += " (" + entry.unique + ")";
  line += " — " + (entry.name.empty() ? std::string("(bez nazwy)") : entry.name);
  line += "; " + entry.country + ", " + StatusText(entry.status, entry.status_written);
  if (entry.otif) line += ", OTIF";
  if (!entry.web.empty()) line += "; " + entry.web;
  line += " (wiersz " + std::to_string(entry.row) + ")\n";
  return line;
}

// The marking a user types: "PKPC", or with its country as painted, "PL-PKPC".
std::optional<std::string> UniqueOfArgument(std::string_view argument) {
  // What stands before the first hyphen is dropped and does not narrow the search, so "PL-TWIN"
  // lists TWIN's entry under DE as well.
  const std::size_t hyphen = argument.find('-');
  if (hyphen != std::string_view::npos) argument.remove_prefix(hyphen + 1);
  std::optional<std::string> unique = UniqueKeeperForm(argument);
  // The register takes no unique form above 5 letters, so a longer argument could not match and
  // counts as no marking.
  if (unique && unique->size() > 5) return std::nullopt;
  return unique;
}

KeepersAnswer Failed(const std::string& message, int status) {
  return {"", std::string(kProgram) + message + "\n", status};
}

// With both keeper_register and failure left empty, nothing has been imported yet or there is no
// folder to look in.
struct Stored {
  std::optional<KeeperRegister> keeper_register;
  std::optional<std::string> path;
  std::string failure;  // a register stored that cannot be read
};

Stored LoadStored() {
  Stored stored;
  stored.path = StoredRegisterPath();
  if (!stored.path) return stored;
  std::variant<KeeperRegister, StoredRegisterFailure> loaded = LoadRegister(*stored.path);
  // An absent file is no failure: it leaves both fields empty, so that the caller can explain how
  // to import instead of reporting an error.
  if (auto* keeper_register = std::get_if<KeeperRegister>(&loaded))
    stored.keeper_register = std::move(*keeper_register);
  else if (const auto& failure = std::get<StoredRegisterFailure>(loaded); !failure.absent)
    stored.failure = failure.failure.message;
  return stored;
}

KeepersAnswer Import(const std::string& file, std::time_t now) {
  const std::optional<std::string> path = StoredRegisterPath();
  if (!path)
    return Failed("nie ma gdzie zapisać wykazu: ani XDG_DATA_HOME, ani HOME nie wskazują katalogu",
                  kNotImported);
  std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(file, UtcTimeText(now));
  // Returning here, before SaveRegister, is what keeps the earlier register in use when the new
  // file is refused.
  if (auto* failure = std::get_if<RegisterFailure>(&read))
    return Failed(failure->message + "; nic nie zaimportowano", kNotImported);
  const KeeperRegister& keeper_register = std::get<KeeperRegister>(read);
  // Must come before the save, which goes to the same path; afterwards the replaced edition could
  // no longer be named. A stored register that cannot be read does not stop the import, only the
  // "Zastępuje" line is missing.
  const Stored before = LoadStored();
  if (std::optional<RegisterFailure> failure = SaveRegister(keeper_register, *path))
    return Failed(failure->message, kNotImported);
  KeepersAnswer answer;
  answer.out = "Zaimportowano " + ListName(keeper_register.Edition()) + ": " +
               Counts(keeper_register) + ", z pliku „" + file + "”.\n";
  if (before.keeper_register)
    answer.out += "Zastępuje " + ListName(before.keeper_register->Edition()) + ".\n";
  answer.out += "Zapisany w " + *path + ".\n" + keeper_register.Edition().acknowledgement + "\n";
  return answer;
}

}  // namespace

std::string UtcTimeText(std::time_t time) {
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

KeepersAnswer RunKeepers(const KeepersOptions& options, std::time_t now) {
  if (options.action == KeepersOptions::Action::kImport) return Import(options.file, now);
  const Stored stored = LoadStored();
  if (!stored.failure.empty()) return Failed(stored.failure, kNotFound);
  if (!stored.keeper_register)
    return Failed("nie zaimportowano wykazu oznaczeń dysponentów; " + std::string(kHowToImport),
                  kNotFound);
  const KeeperRegister& keeper_register = *stored.keeper_register;
  const RegisterEdition& edition = keeper_register.Edition();
  KeepersAnswer answer;
  if (options.action == KeepersOptions::Action::kShow) {
    std::string name = ListName(edition);
    // Overwrites one byte to begin the sentence with a capital, which works because both texts of
    // ListName start with a plain "w".
    name[0] = 'W';
    answer.out = name + ": " + Counts(keeper_register) + "\nPlik: " + edition.source +
                 "\nZaimportowany: " + ReadableTime(edition.imported) + "\n" +
                 edition.acknowledgement + "\n";
    return answer;
  }
  for (const std::string& argument : options.markings) {
    const std::optional<std::string> unique = UniqueOfArgument(argument);
    if (!unique) {
      answer.err += std::string(kProgram) + "„" + argument +
                    "” nie jest oznaczeniem dysponenta (od 2 do 5 liter, np. PKPC albo PL-PKPC)\n";
      // Set whatever the status was, while a miss below sets 1 only over 0. So 2 outranks 1 in
      // either order of arguments, and the remaining arguments are still answered.
      answer.status = kNotAMarking;
      continue;
    }
    const auto entries = keeper_register.Find(*unique);
    if (entries.empty()) {
      answer.out += *unique + ": nie ma go w wykazie" +
                    (edition.date.empty() ? "" : " z " + edition.date) + "\n";
      if (answer.status == 0) answer.status = kNotFound;
      continue;
    }
    for (const KeeperEntry& entry : entries) answer.out += EntryLine(entry);
  }
  return answer;
}

}  // namespace trevo
