#pragma once
// One bound on everything a run keeps only to answer again sooner: the decoder's groups, the JSON
// text made of them, the reference lines that suggestions and completions ask about. Each keeper
// takes a share of the run's budget and charges it what it holds; between two numbers, once the
// shares together hold more than the bound, they forget, those made again from memory alone
// before those that read files, until what is left is within it. Above its start a run then
// holds this bound, the output's buffer and the series index (a few hundred KiB, whatever the
// files), for any list and any data.
#include <cstddef>
#include <functional>
#include <vector>

namespace trevo {

class CacheShare;

class CacheBudget {
 public:
  // Every group the decoder makes of the bundled data, the sheets of all its series lines
  // included, takes 3.3 MiB, and their JSON text 2.6 MiB more: within this, a list of random
  // type numbers makes each group and its JSON once (at 5 MiB, JSON was made again for most
  // numbers, 2.3 times the time). A run within this stays under 8 MiB above its start
  // (doc/reference.md says how measured).
  static constexpr std::size_t kRunBound = std::size_t{13} << 19;

  explicit CacheBudget(std::size_t bound = kRunBound);
  CacheBudget(const CacheBudget&) = delete;
  CacheBudget& operator=(const CacheBudget&) = delete;

  // Between two numbers, when nothing made from the shares is in use but by the numbers
  // themselves, which keep what they hold.
  void KeepWithinBound();
  std::size_t Held() const { return held_; }
  std::size_t Bound() const { return bound_; }

 private:
  friend class CacheShare;
  std::size_t bound_;
  std::size_t held_ = 0;
  std::vector<CacheShare*> shares_;
};

class CacheShare {
 public:
  // What it costs to make again what is forgotten.
  enum class Remade {
    kFromMemory,  // from what the decoder holds or the numbers carry: forgotten first
    kFromFiles,   // by reading the reference files again
    kNever,       // held for the run: counted, never forgotten
  };
  CacheShare(CacheBudget& budget, Remade remade, std::function<void()> forget);
  ~CacheShare();
  CacheShare(const CacheShare&) = delete;
  CacheShare& operator=(const CacheShare&) = delete;

  void Charge(std::size_t bytes);
  std::size_t Held() const { return held_; }
  // How often it was told to forget: for the tests that check a list outgrew the bound.
  std::size_t TimesForgotten() const { return times_forgotten_; }

 private:
  friend class CacheBudget;
  void Forget();

  CacheBudget& budget_;
  Remade remade_;
  std::function<void()> forget_;
  std::size_t held_ = 0;
  std::size_t times_forgotten_ = 0;
};

}  // namespace trevo
