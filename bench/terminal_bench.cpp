// The program as its user meets it, in a pseudo-terminal read back through libvterm: how soon
// the menu stands beside a bare /bin/echo, how soon each key of a freight number typed and
// erased is answered with the bundled and with grown reference files, how many bytes a changed
// cell costs on the line, and the memory a session takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/grown_data.h"
#include "tests/e2e/pty_session.h"

namespace trevo::bench {
namespace {

using Clock = std::chrono::steady_clock;
using e2e::PtySession;
using e2e::SessionOptions;

// Long enough that a frame written at once has surely arrived whole.
constexpr std::chrono::milliseconds kQuiet{40};

bool MenuShown(const PtySession& session) {
  return session.Row(9).find("Wybierz opcję:") != std::string::npos &&
         session.Row(16).find("Koniec") != std::string::npos;
}

// What a user can see of a cell: its glyph on its background, and the colour of a glyph that
// is not blank.
struct SeenCell {
  std::string glyph;
  e2e::CellLook look;
  bool operator==(const SeenCell& other) const {
    return glyph == other.glyph && look.background == other.look.background &&
           (glyph == " " || look == other.look);
  }
};

std::vector<SeenCell> Seen(const PtySession& session) {
  std::vector<SeenCell> cells;
  for (int row = 1; row <= session.Rows(); ++row)
    for (int column = 1; column <= session.Columns(); ++column)
      cells.push_back({session.Row(row, column, column), session.Look(column, row)});
  return cells;
}

std::size_t ChangedCells(const std::vector<SeenCell>& before, const std::vector<SeenCell>& after) {
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!(before[i] == after[i])) ++changed;
  return changed;
}

// The high-water mark of the process's resident memory, in kB.
double PeakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6));
  return 0;
}

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto rank =
      static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
  return values[rank];
}

struct KeySession {
  std::vector<double> latencies_ms;
  std::size_t bytes = 0;
  std::size_t changed_cells = 0;
  double peak_resident_kb = 0;
  std::vector<std::string> screens;  // after every key
};

// One key: sent, then its frame read until the line is quiet; the latency ends with the last
// byte of the frame.
void Step(PtySession& session, KeySession& run, const std::function<void()>& press) {
  const std::vector<SeenCell> before = Seen(session);
  const std::size_t bytes_before = session.BytesRead();
  const auto sent = Clock::now();
  press();
  session.WaitUntil([&] { return session.BytesRead() > bytes_before; });
  session.Settle(kQuiet);
  run.latencies_ms.push_back(Milliseconds(session.LastOutput() - sent));
  run.bytes += session.BytesRead() - bytes_before;
  const std::vector<SeenCell> after = Seen(session);
  run.changed_cells += ChangedCells(before, after);
  std::string screen = session.ScreenText();
  for (const SeenCell& cell : after)
    screen += std::to_string(cell.look.foreground) + "/" + std::to_string(cell.look.background);
  run.screens.push_back(screen);
}

KeySession TypeAndErase(const std::filesystem::path& directory, int rounds) {
  SessionOptions options;
  options.program = StagedProgram();
  options.working_directory = directory;
  PtySession session(options);
  KeySession run;
  if (!session.WaitUntil([&] { return MenuShown(session); })) return run;
  session.Press(e2e::Key::kEnter);
  if (!session.WaitForText(3, " Podaj numer wagonu:")) return run;
  session.Settle(kQuiet);
  for (int round = 0; round < rounds; ++round) {
    for (const char digit : kFreightNumber)
      Step(session, run, [&] { session.Send(std::string(1, digit)); });
    for (std::size_t i = 0; i < kFreightNumber.size(); ++i)
      Step(session, run, [&] { session.Press(e2e::Key::kBackspace); });
  }
  run.peak_resident_kb = PeakResidentKilobytes(session.Pid());
  return run;
}

int Rounds() {
  return static_cast<int>(MegabytesFrom("TREVO_BENCH_ROUNDS", 8));
}

const KeySession& BundledSession() {
  static const KeySession run = [] {
    const DataDirectory data(0);
    return TypeAndErase(data.Path(), Rounds());
  }();
  return run;
}

void Report(benchmark::State& state, const KeySession& run) {
  if (run.latencies_ms.empty()) {
    state.SkipWithError("the session did not reach the freight screen");
    return;
  }
  state.counters["keys"] = static_cast<double>(run.latencies_ms.size());
  state.counters["p50_ms"] = Percentile(run.latencies_ms, 0.50);
  state.counters["p99_ms"] = Percentile(run.latencies_ms, 0.99);
  state.counters["max_ms"] = *std::max_element(run.latencies_ms.begin(), run.latencies_ms.end());
  state.counters["bytes_per_changed_cell"] =
      static_cast<double>(run.bytes) /
      static_cast<double>(std::max<std::size_t>(run.changed_cells, 1));
  state.counters["changed_cells"] = static_cast<double>(run.changed_cells);
  state.counters["peak_resident_mb"] = run.peak_resident_kb / 1024.0;
}

double MeanSeconds(const KeySession& run) {
  double total = 0;
  for (const double ms : run.latencies_ms) total += ms;
  return run.latencies_ms.empty() ? 0
                                  : total / 1000.0 / static_cast<double>(run.latencies_ms.size());
}

void BM_KeysBundledData(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(MeanSeconds(BundledSession()));
  Report(state, BundledSession());
}

void BM_KeysGrownData(benchmark::State& state) {
  const std::size_t bytes = MegabytesFrom("TREVO_BENCH_GROWN_MB", 10) << 20;
  KeySession run;
  for (auto _ : state) {
    const DataDirectory data(bytes);
    run = TypeAndErase(data.Path(), Rounds());
    state.SetIterationTime(MeanSeconds(run));
  }
  Report(state, run);
  // The grown files hold the same real records behind the filler: every screen must match.
  state.counters["screens_as_bundled"] = run.screens == BundledSession().screens ? 1 : 0;
  state.counters["grown_file_mb"] = static_cast<double>(bytes >> 20);
}

// From the start of the pseudo-terminal's child to the output a user waits for.
template <class Shown>
void StartUp(benchmark::State& state, const SessionOptions& options, Shown shown) {
  for (auto _ : state) {
    const auto started = Clock::now();
    PtySession session(options);
    if (!session.WaitUntil([&] { return shown(session); })) {
      state.SkipWithError("nothing shown");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(session.LastOutput() - started).count());
  }
}

void BM_StartUpEcho(benchmark::State& state) {
  SessionOptions options;
  options.program = "/bin/echo";
  StartUp(state, options, [](const PtySession& session) { return session.BytesRead() > 0; });
}

void BM_StartUpMenu(benchmark::State& state) {
  SessionOptions options;
  options.program = StagedProgram();
  StartUp(state, options, MenuShown);
}

BENCHMARK(BM_StartUpEcho)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpMenu)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeysBundledData)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeysGrownData)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace trevo::bench

BENCHMARK_MAIN();
