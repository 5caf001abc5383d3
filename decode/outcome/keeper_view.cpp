/*
 * Holds the one keeper register of a run and checks painted keepers against it. ReadGiven belongs
 * before the first Get: both set looked_, which stops Get from turning to the stored register.
 * Either way of loading ends in Loaded, which warns of an old edition.
 */
#include "decode/outcome/keeper_view.h"

#include <utility>
#include <variant>

#include "keepers/keeper_check.h"
#include "keepers/keepers_command.h"
#include "keepers/register_file.h"
#include "keepers/register_store.h"

namespace trevo {

RunRegister::RunRegister(std::function<void(std::string_view)> tell, std::time_t now)
    : tell_(std::move(tell)), now_(now) {}

std::string RunRegister::ReadGiven(const std::string& file) {
  // Set before the read, so a file that fails leaves Get returning null rather than falling back
  // to the stored register.
  looked_ = true;
  std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(file, UtcTimeText(now_));
  if (auto* failure = std::get_if<RegisterFailure>(&read)) return "--keepers: " + failure->message;
  register_ = std::get<KeeperRegister>(std::move(read));
  Loaded();
  return "";
}

const KeeperRegister* RunRegister::Get() {
  if (!looked_) {
    looked_ = true;
    if (const std::optional<std::string> path = StoredRegisterPath()) {
      std::variant<KeeperRegister, StoredRegisterFailure> loaded = LoadRegister(*path);
      if (auto* stored = std::get_if<KeeperRegister>(&loaded)) {
        register_ = std::move(*stored);
        Loaded();
      } else if (const auto& failure = std::get<StoredRegisterFailure>(loaded); !failure.absent) {
        // An absent store is passed over in silence; since looked_ is already set, any other
        // failure is told once, not for each number.
        tell_(failure.failure.message + "; dysponentów nie sprawdzono z wykazem");
      }
    }
  }
  return register_ ? &*register_ : nullptr;
}

// Needs register_ to be set; both callers fill it first.
void RunRegister::Loaded() {
  const std::string& date = register_->Edition().date;
  if (RegisterIsOld(date, now_))
    tell_("wykaz oznaczeń dysponentów z " + date +
          " ma ponad trzy miesiące; nowszy wczyta „trevolankusmirado keepers import PLIK”");
}

void CheckPaintedKeeper(PaintedView& view, RunRegister& keeper_register) {
  if (!view.parts.keeper) return;
  const KeeperMarking& painted = *view.parts.keeper;
  view.keeper = CheckKeeper(keeper_register.Get(), painted.country->code, painted.keeper);
  if (view.keeper->Disagrees()) {
    std::string text = DisagreementText(*view.keeper, painted.written);
    // Copied here because text is moved from just below.
    std::string brief = text;
    view.consistency.checks.push_back(
        {DigitCheck::Subject::kKeeper, false, "", std::move(text), std::move(brief)});
  }
}

}  // namespace trevo
