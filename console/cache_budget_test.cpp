// What a run's caches forget when together they pass the bound: what is made again from memory
// first, what reads files only if that was not enough, what is held for the run never.
#include "console/cache_budget.h"

#include <gtest/gtest.h>

#include <optional>

namespace trevo {
namespace {

struct Case {
  const char* name;
  std::size_t from_memory, from_files, never;  // what each share holds
  bool memory_forgets, files_forget;
};

constexpr Case kCases[] = {
    {"WithinTheBoundNothingIsForgotten", 40, 50, 10, false, false},
    {"TheTextMadeFromMemoryGoesFirst", 60, 60, 10, true, false},
    {"ExactlyTheBoundIsWithinIt", 20, 90, 10, true, false},
    {"WhatReadsFilesGoesWhenTheRestIsNotEnough", 5, 90, 20, true, true},
    {"WhatIsHeldForTheRunIsNeverForgotten", 0, 0, 150, false, false},
};

class Budget : public ::testing::TestWithParam<Case> {};

TEST_P(Budget, ForgetsTheCheapestToMakeAgainUntilWithinTheBound) {
  const Case& c = GetParam();
  CacheBudget budget(100);
  int memory_forgot = 0;
  int files_forgot = 0;
  CacheShare memory(budget, CacheShare::Remade::kFromMemory, [&] { ++memory_forgot; });
  CacheShare files(budget, CacheShare::Remade::kFromFiles, [&] { ++files_forgot; });
  CacheShare never(budget, CacheShare::Remade::kNever, [] { FAIL() << "forgotten"; });
  memory.Charge(c.from_memory);
  files.Charge(c.from_files);
  never.Charge(c.never);
  budget.KeepWithinBound();
  EXPECT_EQ(memory_forgot, c.memory_forgets ? 1 : 0);
  EXPECT_EQ(files_forgot, c.files_forget ? 1 : 0);
  EXPECT_EQ(memory.Held(), c.memory_forgets ? 0 : c.from_memory);
  EXPECT_EQ(files.Held(), c.files_forget ? 0 : c.from_files);
  EXPECT_EQ(budget.Held(), memory.Held() + files.Held() + never.Held());
  // Once within the bound, nothing more is asked of anyone.
  budget.KeepWithinBound();
  EXPECT_EQ(memory.TimesForgotten() + files.TimesForgotten(),
            static_cast<std::size_t>(memory_forgot + files_forgot));
}

INSTANTIATE_TEST_SUITE_P(Shares, Budget, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return p.param.name; });

TEST(Budget, AShareGoneGivesBackWhatItHeld) {
  CacheBudget budget(100);
  CacheShare kept(budget, CacheShare::Remade::kFromFiles, [] {});
  kept.Charge(30);
  {
    std::optional<CacheShare> gone;
    gone.emplace(budget, CacheShare::Remade::kFromMemory, [] {});
    gone->Charge(90);
    EXPECT_EQ(budget.Held(), 120u);
  }
  EXPECT_EQ(budget.Held(), 30u);
  budget.KeepWithinBound();  // the share gone is asked nothing
  EXPECT_EQ(kept.TimesForgotten(), 0u);
}

}  // namespace
}  // namespace trevo
