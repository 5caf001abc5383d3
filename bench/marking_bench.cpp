// How long the whole-marking answers take on the bundled data: the reference data read into
// memory (every answer reads it once), four unreadable digits completed beside letters and a
// keeper, and the codes of a marking found.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/grown_data.h"
#include "marking/code_search.h"
#include "marking/completions.h"
#include "marking/letter_explanation.h"
#include "marking/reference_index.h"

namespace trevo::bench {
namespace {

// 33 ?0 78?? 12?-8 beside TEN, D-DB and Zacns: 10 000 combinations of the four digits.
constexpr std::string_view kFourUnknown = "33?078??12?8";

const DataDirectory& Bundled() {
  static const DataDirectory directory(0);
  std::filesystem::current_path(directory.Path());
  return directory;
}

PaintedParts Painted() {
  PaintedParts parts;
  for (const char* word : {"TEN", "D-DB", "Zacns"}) AddPaintedWord(parts, word);
  return parts;
}

WagonDigits Pattern() {
  WagonDigits digits{};
  std::copy(kFourUnknown.begin(), kFourUnknown.end(), digits.begin());
  return digits;
}

void BM_MarkingDataRead(benchmark::State& state) {
  Bundled();
  for (auto _ : state) {
    const ReferenceIndex index;
    benchmark::DoNotOptimize(&index);
  }
}
BENCHMARK(BM_MarkingDataRead)->Unit(benchmark::kMillisecond);

// The data read and the four digits completed, as one painted line with "?" asks.
void BM_FourUnknownWithLetters(benchmark::State& state) {
  Bundled();
  const PaintedParts parts = Painted();
  std::size_t found = 0;
  for (auto _ : state) {
    const ReferenceIndex index;
    found = Complete(Pattern(), true, parts, index).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["completions"] = static_cast<double>(found);
}
BENCHMARK(BM_FourUnknownWithLetters)->Unit(benchmark::kMillisecond);

void BM_FourUnknownCompletionOnly(benchmark::State& state) {
  Bundled();
  const PaintedParts parts = Painted();
  const ReferenceIndex index;
  for (auto _ : state) benchmark::DoNotOptimize(Complete(Pattern(), true, parts, index).size());
}
BENCHMARK(BM_FourUnknownCompletionOnly)->Unit(benchmark::kMillisecond);

// The data read, "Eas" explained and its codes found: none exact, so every code that holds its
// letters, in the order of extra letters.
void BM_MarkingSearch(benchmark::State& state) {
  Bundled();
  LetterMarking marking;
  marking.international = "Eas";
  std::size_t ranges = 0;
  for (auto _ : state) {
    const ReferenceIndex index;
    benchmark::DoNotOptimize(ExplainLetters(marking, false).letters.size());
    ranges = FindCodes(marking.international, index).ranges.size();
    benchmark::DoNotOptimize(ranges);
  }
  state.counters["ranges"] = static_cast<double>(ranges);
}
BENCHMARK(BM_MarkingSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevo::bench

BENCHMARK_MAIN();
