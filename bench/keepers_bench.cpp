// What the register of keeper markings costs: a register of 5 000 markings read from the store
// and from a CSV saved from the published list, and one number decoded by the staged program
// with a keeper painted or not, with the register stored or not. Only a run with a keeper
// painted reads the store.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "bench/grown_data.h"
#include "keepers/keeper_check.h"
#include "keepers/register_file.h"
#include "keepers/register_store.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace trevo::bench {
namespace {

constexpr int kMarkings = 5000;

// The published layout, with markings of three to five letters and names of real lengths.
std::string MadeUpRegisterCsv() {
  std::string csv =
      "Vehicle Keeper Marking Register,,,,,,\nPublished: 15/11/2026,,,,,,\n,,,,,,\n"
      "VKM,UNIQUE,Organisation name,Country,Status,Website,OTIF\n";
  for (int i = 0; i < kMarkings; ++i) {
    std::string unique;
    // Three to five letters: among those of one length, i / 3 in base 26, so every one differs.
    for (int n = i / 3, letters = 3 + i % 3; letters > 0; --letters, n /= 26)
      unique += static_cast<char>('A' + n % 26);
    csv += unique;
    csv += ",";
    csv += unique;
    csv += ",Przykładowy Dysponent Wagonów numer " + std::to_string(i) + " Sp. z o.o.,PL,";
    csv += i % 50 == 0 ? "Revoked" : "In use";
    csv += ",www.example.pl,Yes\n";
  }
  return csv;
}

struct Fixture {
  Fixture() {
    WriteWhole(csv, MadeUpRegisterCsv());
    std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(csv.string(), "");
    if (std::holds_alternative<RegisterFailure>(read) ||
        std::get<KeeperRegister>(read).MarkingCount() != kMarkings)
      std::abort();
    // Where the program looks with XDG_DATA_HOME set to `home`.
    store = (home.Path() / "trevolankusmirado" / "keepers.tsv").string();
    if (SaveRegister(std::get<KeeperRegister>(read), store)) std::abort();
  }
  scratch::TempDir home{"keepers-home"};
  scratch::TempDir empty_home{"keepers-none"};
  std::filesystem::path csv = home.Path() / "vkm.csv";
  std::string store;
};

const Fixture& Register() {
  static const Fixture fixture;
  return fixture;
}

void BM_StoredRegisterRead(benchmark::State& state) {
  const Fixture& fixture = Register();
  for (auto _ : state) {
    auto loaded = LoadRegister(fixture.store);
    benchmark::DoNotOptimize(loaded);
  }
  state.SetLabel(std::to_string(kMarkings) + " markings");
}
BENCHMARK(BM_StoredRegisterRead)->Unit(benchmark::kMillisecond);

void BM_RegisterImportFromCsv(benchmark::State& state) {
  const Fixture& fixture = Register();
  for (auto _ : state) {
    auto read = ReadRegisterFile(fixture.csv.string(), "");
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_RegisterImportFromCsv)->Unit(benchmark::kMillisecond);

void BM_KeeperChecked(benchmark::State& state) {
  const Fixture& fixture = Register();
  const auto loaded = LoadRegister(fixture.store);
  const auto& keepers = std::get<KeeperRegister>(loaded);
  for (auto _ : state) benchmark::DoNotOptimize(CheckKeeper(&keepers, "PL", "ČBA"));
}
BENCHMARK(BM_KeeperChecked);

// One number through the staged program, its output thrown away.
void RunProgram(const std::string& data_home, const std::string& line) {
  const std::string program = StagedProgram().string();
  const std::string data = StagedProgram().parent_path().string();
  std::vector<std::string> args = {program, "decode", "--data", data, line};
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_strings = {"XDG_DATA_HOME=" + data_home, "LC_ALL=C.UTF-8"};
  std::vector<char*> envp;
  envp.reserve(env_strings.size() + 1);
  for (std::string& entry : env_strings) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    std::abort();
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// 0: no keeper painted, a register stored; 1: a keeper painted, a register of 5 000 stored;
// 2: a keeper painted, none stored; 3: no keeper, none stored.
void BM_DecodeOneNumber(benchmark::State& state) {
  const Fixture& fixture = Register();
  const bool keeper = state.range(0) == 1 || state.range(0) == 2;
  const bool stored = state.range(0) <= 1;
  const std::string home = (stored ? fixture.home : fixture.empty_home).Path().string();
  const std::string line = keeper ? "31 51 5300 123-7 PL-ABA Eaos" : "31 51 5300 123-7 Eaos";
  for (auto _ : state) RunProgram(home, line);
  state.SetLabel(std::string(keeper ? "keeper" : "no keeper") +
                 (stored ? ", register stored" : ", no register"));
}
BENCHMARK(BM_DecodeOneNumber)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace trevo::bench

BENCHMARK_MAIN();
