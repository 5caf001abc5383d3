/*
 * Each share registers itself with its budget and mirrors its charges into the common total, so
 * the budget must outlive its shares.
 */
#include "console/cache_budget.h"

#include <utility>

namespace trevo {

CacheBudget::CacheBudget(std::size_t bound) : bound_(bound) {}

void CacheBudget::KeepWithinBound() {
  for (const CacheShare::Remade remade :
       {CacheShare::Remade::kFromMemory, CacheShare::Remade::kFromFiles})
    for (CacheShare* share : shares_) {
      // Tested before each share, so forgetting stops midway: with bound 100 and 60, 60, 10 held,
      // dropping the first 60 leaves 70.
      if (held_ <= bound_) return;
      if (share->remade_ == remade && share->held_ > 0) share->Forget();
    }
}

CacheShare::CacheShare(CacheBudget& budget, Remade remade, std::function<void()> forget)
    : budget_(budget), remade_(remade), forget_(std::move(forget)) {
  budget_.shares_.push_back(this);
}

CacheShare::~CacheShare() {
  budget_.held_ -= held_;
  std::erase(budget_.shares_, this);
}

void CacheShare::Charge(std::size_t bytes) {
  held_ += bytes;
  budget_.held_ += bytes;
}

void CacheShare::Forget() {
  forget_();
  budget_.held_ -= held_;
  held_ = 0;
  ++times_forgotten_;
}

}  // namespace trevo
