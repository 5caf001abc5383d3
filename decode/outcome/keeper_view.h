#pragma once
// The painted keeper checked against the register of keeper markings: the register of the run
// (the file given for it, or the one the user imported, read only when a keeper is painted),
// and its verdict added to what was painted.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "keepers/keeper_register.h"
#include "marking/marking_for_number.h"

namespace trevo {

class RunRegister {
 public:
  // `tell` takes what standard error is to say (an old register, a damaged store), once each.
  RunRegister(std::function<void(std::string_view)> tell, std::time_t now);

  // The file given for this run alone, read at once: "" or what stops the run.
  std::string ReadGiven(const std::string& file);
  // The register of the run; the stored one is read at the first call. Null without one.
  const KeeperRegister* Get();

 private:
  void Loaded();

  std::function<void(std::string_view)> tell_;
  std::time_t now_;
  std::optional<KeeperRegister> register_;
  bool looked_ = false;
};

// Sets `view.keeper` when a keeper is painted, and adds the register's disagreement to its
// checks.
void CheckPaintedKeeper(PaintedView& view, RunRegister& keeper_register);

}  // namespace trevo
