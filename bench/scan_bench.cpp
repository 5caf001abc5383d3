// How fast a lookup and the series search read a large reference file whose wanted record is
// its last line, beside grep finding the same line in the same file and beside reading the file
// alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/grown_data.h"
#include "console/console.h"
#include "console/cp852.h"
#include "console/silent_terminal.h"
#include "decoding/reference_items.h"
#include "decoding/series_sheet.h"
#include "entry/console_sink.h"
#include "lookup/text_file.h"

extern char** environ;

namespace trevo::bench {
namespace {

struct ScanFiles {
  DataDirectory directory{0};
  std::size_t administration_bytes = 0;
  std::size_t series_bytes = 0;
  std::filesystem::path administration;
  std::filesystem::path series;

  ScanFiles() {
    const std::size_t bytes = MegabytesFrom("TREVO_BENCH_SCAN_MB", 100) << 20;
    administration = directory.Path() / "bazy" / "zarz.txt";
    series = directory.Path() / "bazy" / kSeriesFile;
    const std::string grown_administration =
        GrownFile(ReadWhole(administration), bytes, AdministrationLineMatches, true);
    WriteWhole(administration, grown_administration);
    const std::string grown_series = GrownFile(ReadWhole(series), bytes, SeriesLineMatches, true);
    WriteWhole(series, grown_series);
    administration_bytes = grown_administration.size();
    series_bytes = grown_series.size();
    // The lookups open bazy/ below the current directory.
    std::filesystem::current_path(directory.Path());
  }
};

const ScanFiles& Files() {
  static const ScanFiles files;
  return files;
}

void SetScanned(benchmark::State& state, std::size_t file_bytes) {
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file_bytes));
}

// The page's rows as one text, to see that the wanted record was found.
std::string PageText(const Console& console) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) text += console.Page().RowText(row);
  return text;
}

void BM_LookupReference(benchmark::State& state) {
  const ScanFiles& files = Files();
  SilentTerminal terminal;
  Console console(terminal);
  ConsoleSink sink(console);
  constexpr auto kAdministrationLabel = " ■ Zarząd:"_cp852;
  for (auto _ : state) {
    console.MoveCursor(1, 5);
    LookupReference(sink, {Field::kCountry, kAdministrationLabel.view()}, kAdministrationCode,
                    "zarz.txt");
    benchmark::ClobberMemory();
  }
  if (PageText(console).find("Polska") == std::string::npos)
    state.SkipWithError("the record on the last line was not found");
  SetScanned(state, files.administration_bytes);
}

void BM_SeriesSearch(benchmark::State& state) {
  const ScanFiles& files = Files();
  SilentTerminal terminal;
  Console console(terminal);
  ConsoleSink sink(console);
  const std::string type = std::to_string(kTypeNumber);
  for (auto _ : state) {
    console.MoveCursor(1, 5);
    LookupSeriesSheet(sink, type[0], type[1], type[2], type[3]);
    benchmark::ClobberMemory();
  }
  if (PageText(console).find("Ks") == std::string::npos)
    state.SkipWithError("the series on the last line was not found");
  SetScanned(state, files.series_bytes);
}

// The floor: the same file read through the same reader in its blocks, nothing searched. What
// the system spends copying the file out of the page cache no search can save.
void ReadOnly(benchmark::State& state, const std::filesystem::path& path, std::size_t bytes) {
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      state.SkipWithError("the file does not open");
      break;
    }
    TextFile reader(fd, {0, 0});
    for (std::string_view ahead = reader.Ahead(); !ahead.empty(); ahead = reader.Ahead())
      reader.Consume(ahead.size());
    ::close(fd);
  }
  SetScanned(state, bytes);
}

void BM_ReadOnly(benchmark::State& state) {
  ReadOnly(state, Files().administration, Files().administration_bytes);
}

void BM_ReadOnlySeries(benchmark::State& state) {
  ReadOnly(state, Files().series, Files().series_bytes);
}

// grep -m1 as the yardstick: a program whose one job is finding a line.
void RunGrep(benchmark::State& state, const std::string& pattern,
             const std::filesystem::path& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = {"grep", "-m1", pattern, file.string()};
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, "grep", &actions, nullptr, argv.data(), environ) != 0) {
    state.SkipWithError("grep does not start");
  } else {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("grep found nothing");
  }
  posix_spawn_file_actions_destroy(&actions);
}

void BM_GrepAdministration(benchmark::State& state) {
  const ScanFiles& files = Files();
  const std::string pattern = "^" + std::string(kAdministrationCode) + ";";
  for (auto _ : state) RunGrep(state, pattern, files.administration);
  SetScanned(state, files.administration_bytes);
}

void BM_GrepSeries(benchmark::State& state) {
  const ScanFiles& files = Files();
  const std::string wanted = ReadWhole(files.series).substr(files.series_bytes - 200);
  const std::size_t line = wanted.rfind("\r\n", wanted.size() - 3) + 2;
  const std::string pattern = "^" + wanted.substr(line, wanted.find(';', line) - line) + ";";
  for (auto _ : state) RunGrep(state, pattern, files.series);
  SetScanned(state, files.series_bytes);
}

// Real time throughout: grep's work is done in another process.
BENCHMARK(BM_ReadOnly)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookupReference)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepAdministration)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOnlySeries)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesSearch)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrepSeries)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevo::bench

BENCHMARK_MAIN();
