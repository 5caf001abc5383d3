// The completed freight number redrawn headless: every item, the series sheet and the check
// digit, on the bundled data, with the heap allocations of each pass counted; beside it the
// system calls of reading its four files afresh, which a pass cannot do without.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "bench/counting_allocator.h"
#include "bench/grown_data.h"
#include "console/console.h"
#include "entry/wagon_screens.h"
#include "lookup/reference_file.h"
#include "shell/calendar.h"
#include "shell/context.h"
#include "shell/program_runner.h"

namespace trevo::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct NoCalendar final : Calendar {
  CalendarDate Today() const override { return {2015, 3, 3, 2}; }
};

struct NoRunner final : ProgramRunner {
  void Run(int, std::string_view, std::string_view) override {}
};

// Types the number; from then on every key wait of the completed state ends one pass, timed
// from the twelfth digit's key, and Backspace and the twelfth digit start the next.
class CompletedNumberDriver final : public TerminalPort {
 public:
  explicit CompletedNumberDriver(benchmark::State& state) : state_(state) {}

  PcKey WaitKey(const TextPage& page) override {
    if (typed_ < kFreightNumber.size() - 1) return Digit(typed_++);
    if (!in_completed_state_) {
      // Eleven digits shown: the twelfth starts a pass, if another is wanted.
      if (!state_.KeepRunning()) return {27, 0};
      in_completed_state_ = true;
      allocations_at_start_ = AllocationsSoFar();
      started_ = Clock::now();
      return Digit(kFreightNumber.size() - 1);
    }
    const auto elapsed = Clock::now() - started_;
    allocations_ += AllocationsSoFar() - allocations_at_start_;
    if (passes_ == 0)
      decoded_ = PageText(page).find("Polska; dawniej zarząd PKP") != std::string::npos;
    ++passes_;
    state_.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    in_completed_state_ = false;
    return {8, 0};
  }
  void ShowFrame(const TextPage&) override {}
  bool ShowsAnimations() const override { return false; }
  void Suspend() override {}
  void Resume() override {}

  // The first completed page showed the administration of the number: the files were read.
  bool Decoded() const { return decoded_; }
  double AllocationsPerPass() const {
    return passes_ == 0 ? 0.0 : static_cast<double>(allocations_) / static_cast<double>(passes_);
  }

 private:
  static std::string PageText(const TextPage& page) {
    std::string text;
    for (int row = 1; row <= kRows; ++row) text += page.RowText(row);
    return text;
  }
  static PcKey Digit(std::size_t index) {
    return {static_cast<std::uint8_t>(kFreightNumber[index]), 0};
  }

  benchmark::State& state_;
  std::size_t typed_ = 0;
  bool in_completed_state_ = false;
  long allocations_at_start_ = 0;
  long allocations_ = 0;
  long passes_ = 0;
  bool decoded_ = false;
  Clock::time_point started_;
};

void BM_CompletedFreightRedraw(benchmark::State& state) {
  const DataDirectory data(0);
  std::filesystem::current_path(data.Path());
  CompletedNumberDriver driver(state);
  Console console(driver);
  const NoCalendar calendar;
  NoRunner runner;
  Context context{console, calendar, runner};
  FreightWagonScreen(context);
  if (!driver.Decoded()) state.SkipWithError("the completed number was not decoded");
  state.counters["allocations_per_pass"] = driver.AllocationsPerPass();
  std::filesystem::current_path("/");
}
BENCHMARK(BM_CompletedFreightRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The yardstick: what a pass must spend in any case, every file it reads opened, its first block
// read and closed again, as the lookups do it, with nothing searched and nothing painted.
void BM_FilesOfARedraw(benchmark::State& state) {
  const DataDirectory data(0);
  std::filesystem::current_path(data.Path());
  const std::array<std::string_view, 4> files = {"swm_t.txt", "zarz.txt", "rodz_t.txt",
                                                 kSeriesFile};
  for (auto _ : state) {
    for (const std::string_view name : files) {
      ReferenceFile file(name, 0);
      benchmark::DoNotOptimize(file.Reader().Ahead().size());
      file.Close();
    }
  }
  std::filesystem::current_path("/");
}
BENCHMARK(BM_FilesOfARedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace trevo::bench

BENCHMARK_MAIN();
