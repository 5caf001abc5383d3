// How fast `trevolankusmirado decode` gets through lists, in every format, beside two yardsticks
// that do the least such a pass can do: a mawk program and a plain C-library program (the
// floor, bench/check_digit_floor.cpp), each reading the same list, checking each number's check
// digit and writing one line for it. Beside the lists: lines that are no number (standard error
// into a file), lines of four unreadable digits with and without letters, a series file grown
// to many megabytes, and the start-up of one number beside `mawk 'BEGIN{}'`.
//
//   decode_throughput [--program PATH] [--data DIR] [--floor PATH] [--numbers N] [--runs R]
//   decode_throughput --lists DIR [--data DIR] [--numbers N]
//
// The second form writes the lists into DIR and runs nothing: for a profiler.
//
// Every run is made R times, the runs of a round one after the other, and the medians are
// shown: on a machine shared with other work, interleaving spreads a busy spell over all of
// them. Ratios are of CPU time (the child's user and system time), which other load sways less
// than the wall clock; the machine's load is given beside the table.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/grown_data.h"
#include "console/unique_fd.h"
#include "lookup/reference_file.h"
#include "marking/reference_index.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace trevo::bench {
namespace {

namespace fs = std::filesystem;

// Digits 1 to 4 of real freight numbers: exchange systems and administrations the data holds.
constexpr std::array<std::string_view, 10> kFreightStarts = {
    "3151", "3180", "2181", "3380", "3780", "8380", "2380", "3151", "3181", "3784",
};
// Digits 1 to 8 of published numbers of every kind, a few series again and again, as a real
// consist has them.
constexpr std::array<std::string_view, 20> kPrefixes = {
    "31515300", "31816650", "21812471", "31805377", "31823936", "33844796", "37807931",
    "83804671", "21809903", "31513320", "23807374", "82706723", "37844667", "43874273",
    "50803681", "50852035", "51511818", "61807141", "92510042", "91880001",
};
constexpr double kWrongShare = 0.05;

int CheckDigit(std::string_view eleven) {
  int sum = 0;
  for (std::size_t i = 0; i < 11; ++i) {
    const int term = (eleven[i] - '0') * (i % 2 == 0 ? 2 : 1);
    sum += term / 10 + term % 10;
  }
  return (10 - sum % 10) % 10;
}

// "31 51 5300 123-7", "31-51-5300-123-7" or "315153001237".
std::string Written(const std::string& number, int way) {
  if (way == 2) return number;
  const char gap = way == 0 ? ' ' : '-';
  return number.substr(0, 2) + gap + number.substr(2, 2) + gap + number.substr(4, 4) + gap +
         number.substr(8, 3) + '-' + number.substr(11, 1);
}

// Every type number whose series the data holds (a line of its own, not its category's last).
struct RealCodes {
  std::vector<int> types;
  std::vector<std::string> markings;  // of each type number
};

RealCodes CodesOf(const fs::path& data) {
  const int folder = ::open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) throw std::runtime_error("cannot open " + data.string());
  const UniqueFd owned(folder);
  UseDataFolder(folder);
  const ReferenceIndex index;
  RealCodes codes;
  for (int type = 0; type < 10000; ++type) {
    const SeriesLine* line = index.SeriesOfType(type);
    if (line == nullptr || line->whole_category) continue;
    codes.types.push_back(type);
    codes.markings.push_back(line->marking);
  }
  UseDataFolder(AT_FDCWD);
  return codes;
}

enum class Shape { kRealCodes, kRepeatedSeries };

struct Lists {
  fs::path real, repeated, bad, unknown, unknown_letters;
  std::size_t real_codes = 0;
};

// The numbers of a list: right ones and about 5 % with a wrong check digit. With `hidden`, four
// of digits 1 to 11 are "?" instead, and with `letters` the series' letters stand beside them.
void WriteNumbers(const fs::path& path, std::size_t count, Shape shape, const RealCodes& codes,
                  bool hidden = false, bool letters = false) {
  std::mt19937 random(12);  // the same list every run
  std::uniform_int_distribution<std::size_t> start(0, kFreightStarts.size() - 1);
  std::uniform_int_distribution<std::size_t> prefix(0, kPrefixes.size() - 1);
  std::uniform_int_distribution<std::size_t> code(0, codes.types.size() - 1);
  std::uniform_int_distribution<int> serial(0, 999);
  std::uniform_int_distribution<int> way(0, 4);
  std::uniform_int_distribution<int> slip(1, 9);
  std::uniform_int_distribution<std::size_t> place(0, 10);
  std::bernoulli_distribution wrong(kWrongShare);
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < count; ++i) {
    std::string number;
    std::size_t which = 0;
    if (shape == Shape::kRealCodes) {
      which = code(random);
      char types[5];
      std::snprintf(types, sizeof types, "%04d", codes.types[which]);
      number = std::string(kFreightStarts[start(random)]) + types;
    } else {
      number = kPrefixes[prefix(random)];
    }
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", serial(random));
    number += digits;
    int check = CheckDigit(number);
    if (!hidden && wrong(random)) check = (check + slip(random)) % 10;
    number += static_cast<char>('0' + check);
    if (hidden) {
      for (int unknown = 0; unknown < 4;) {
        char& digit = number[place(random)];
        if (digit != '?') {
          digit = '?';
          ++unknown;
        }
      }
      out << number;
      if (letters) out << ' ' << codes.markings[which] << " PL-PKPC";
      out << '\n';
      continue;
    }
    const int w = way(random);
    out << Written(number, w < 2 ? 0 : w < 4 ? 1 : 2) << '\n';
  }
}

Lists ListsIn(const fs::path& dir) {
  return {dir / "real.txt", dir / "repeated.txt", dir / "bad.txt", dir / "unknown.txt",
          dir / "letters.txt"};
}

void WriteLists(const fs::path& dir, std::size_t count, const RealCodes& codes) {
  const Lists lists = ListsIn(dir);
  WriteNumbers(lists.real, count, Shape::kRealCodes, codes);
  WriteNumbers(lists.repeated, count, Shape::kRepeatedSeries, codes);
  WriteNumbers(lists.unknown, std::max<std::size_t>(count / 50, 1), Shape::kRealCodes, codes, true);
  WriteNumbers(lists.unknown_letters, std::max<std::size_t>(count / 500, 1), Shape::kRealCodes,
               codes, true, true);
  std::ofstream bad(lists.bad, std::ios::binary);
  constexpr std::array<std::string_view, 4> kNoNumbers = {"x", "wagon 12", "3151 53OO 1237",
                                                          "brak numeru"};
  for (std::size_t i = 0; i < count / 5; ++i) bad << kNoNumbers[i % kNoNumbers.size()] << '\n';
}

// The lists and the grown data written by a child process: the peak resident set a run reports
// includes what its parent held when it was started, so the parent never holds a list or the
// grown file, only their names.
Lists PreparedApart(const fs::path& dir, std::size_t count, const fs::path& data,
                    std::size_t grown_mb) {
  const fs::path codes_count = dir / "codes";
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    int status = 0;
    try {
      const RealCodes codes = CodesOf(data);
      WriteLists(dir, count, codes);
      std::ofstream(codes_count) << codes.types.size();
      const fs::path bazy = dir / "grown" / "bazy";
      fs::create_directories(bazy);
      fs::copy(data / "bazy", bazy);
      const fs::path series = bazy / kSeriesFile;
      WriteWhole(series,
                 GrownFile(ReadWhole(series), grown_mb * 1000 * 1000, SeriesLineMatches, false));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "decode_throughput: %s\n", error.what());
      status = 2;
    }
    ::_exit(status);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the lists could not be written");
  Lists lists = ListsIn(dir);
  std::ifstream(codes_count) >> lists.real_codes;
  return lists;
}

struct Measure {
  double seconds = 0;      // wall clock
  double cpu_seconds = 0;  // user and system time of the child
  long max_rss_kib = 0;
  int status = -1;
};

// Runs `argv` with standard input from `input` (none when empty), standard output to /dev/null
// and standard error to `errors`.
Measure RunOnce(const std::vector<std::string>& argv, const fs::path& input,
                const fs::path& errors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO,
                                   input.empty() ? "/dev/null" : input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ) != 0)
    throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) throw std::runtime_error("wait4 failed");
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  const auto cpu = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {std::chrono::duration<double>(end - start).count(),
          cpu(usage.ru_utime) + cpu(usage.ru_stime), usage.ru_maxrss,
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct Run {
  std::string label;
  std::vector<std::string> argv;
  fs::path input;
  std::size_t lines;
  int status;  // the exit status the run must end with
  fs::path errors = "/dev/null";
  std::vector<Measure> measures = {};
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MedianCpu(const Run& run) {
  std::vector<double> cpu;
  for (const Measure& m : run.measures) cpu.push_back(m.cpu_seconds);
  return Median(cpu);
}

double MedianWall(const Run& run) {
  std::vector<double> wall;
  for (const Measure& m : run.measures) wall.push_back(m.seconds);
  return Median(wall);
}

long MostKib(const Run& run) {
  long most = 0;
  for (const Measure& m : run.measures) most = std::max(most, m.max_rss_kib);
  return most;
}

// Runs all `runs`, round after round, and tells whether each ended as it must.
bool Interleaved(std::vector<Run>& runs, int rounds) {
  bool sound = true;
  for (int round = 0; round < rounds; ++round)
    for (Run& run : runs) {
      run.measures.push_back(RunOnce(run.argv, run.input, run.errors));
      if (run.measures.back().status != run.status) {
        std::fprintf(stderr, "%s: exit status %d, not %d\n", run.label.c_str(),
                     run.measures.back().status, run.status);
        sound = false;
      }
    }
  return sound;
}

std::string Option(int argc, char** argv, std::string_view name, std::string fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == name) return argv[i + 1];
  return fallback;
}

// What the yardsticks do: the digits of a line, its check digit tested, one line written.
constexpr const char* kAwkCheck =
    "{ gsub(/[^0-9]/, \"\"); if (length($0) != 12) { print \"bad\"; next }"
    "  s = 0; for (i = 1; i <= 11; i++) { d = substr($0, i, 1) * (i % 2 ? 2 : 1);"
    "  s += int(d / 10) + d % 10 }"
    "  print (((10 - s % 10) % 10 == substr($0, 12, 1)) ? \"ok \" : \"wrong \") $0 }";

std::string Awk() {
  std::error_code error;
  return fs::exists("/usr/bin/mawk", error) ? "mawk" : "awk";
}

struct Target {
  const char* what;
  double most;  // of the yardstick's time
};

void Row(const Run& run, const Run* yardstick, const Run* floor, std::optional<Target> target) {
  const double cpu = MedianCpu(run);
  std::printf("| %-44s | %8zu | %8.3f | %8.3f |", run.label.c_str(), run.lines, MedianWall(run),
              cpu);
  if (yardstick != nullptr)
    std::printf(" %6.2f |", cpu / MedianCpu(*yardstick));
  else
    std::printf("        |");
  if (floor != nullptr)
    std::printf(" %7.1f |", cpu / MedianCpu(*floor));
  else
    std::printf("         |");
  std::printf(" %8ld |", MostKib(run));
  if (target && yardstick != nullptr) {
    const bool met = cpu / MedianCpu(*yardstick) <= target->most;
    std::printf(" %s %s |\n", target->what, met ? "met" : "**missed**");
  } else {
    std::printf(" |\n");
  }
}

void Header() {
  std::printf("| %-44s | %8s | %8s | %8s | %6s | %7s | %8s | %s |\n", "run", "lines", "wall s",
              "CPU s", "÷ mawk", "÷ floor", "max KiB", "target");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|---|\n", std::string(46, '-').c_str(),
              std::string(10, '-').c_str(), std::string(10, '-').c_str(),
              std::string(10, '-').c_str(), std::string(8, '-').c_str(),
              std::string(9, '-').c_str(), std::string(10, '-').c_str());
}

int RunBench(int argc, char** argv) {
  const std::string program = Option(argc, argv, "--program", TREVO_BENCH_PROGRAM);
  const fs::path data = Option(argc, argv, "--data", TREVO_BENCH_DATA);
  const std::string floor_program = Option(argc, argv, "--floor", TREVO_BENCH_FLOOR);
  const std::size_t count = std::stoul(Option(argc, argv, "--numbers", "100000"));
  const int rounds = std::stoi(Option(argc, argv, "--runs", "5"));
  const std::size_t grown_mb = MegabytesFrom("TREVO_BENCH_GROWN_MB", 10);
  if (const std::string kept = Option(argc, argv, "--lists", ""); !kept.empty()) {
    fs::create_directories(kept);
    WriteLists(kept, count, CodesOf(data));
    return 0;
  }

  const scratch::TempDir scratch_dir("decode-throughput");
  const fs::path& dir = scratch_dir.Path();
  const Lists lists = PreparedApart(dir, count, data, grown_mb);
  const fs::path grown = dir / "grown";
  const fs::path errors = dir / "errors.txt";
  const std::string awk = Awk();
  double load[3] = {0, 0, 0};
  ::getloadavg(load, 3);

  const auto decode = [&](const fs::path& folder, std::initializer_list<std::string> more) {
    std::vector<std::string> command = {program, "decode", "--data", folder.string()};
    command.insert(command.end(), more);
    return command;
  };
  const std::size_t unknown = std::max<std::size_t>(count / 50, 1);
  const std::size_t unknown_letters = std::max<std::size_t>(count / 500, 1);
  // A wrong check digit, an unsettled line or one that is no number is the status 1.
  std::vector<Run> runs = {
      {awk + ", check digits", {awk, kAwkCheck}, lists.real, count, 0},
      {"floor (C library), check digits", {floor_program}, lists.real, count, 0},
      {"decode, text", decode(data, {}), lists.real, count, 1},
      {"decode --format short", decode(data, {"--format", "short"}), lists.real, count, 1},
      {"decode --format csv", decode(data, {"--format", "csv"}), lists.real, count, 1},
      {"decode --format summary", decode(data, {"--format", "summary"}), lists.real, count, 1},
      {"decode --json", decode(data, {"--json"}), lists.real, count, 1},
      {"decode --json, 20 series repeated", decode(data, {"--json"}), lists.repeated, count, 1},
      {awk + ", lines no number", {awk, kAwkCheck}, lists.bad, count / 5, 0},
      {"decode, text, lines no number, errors to a file", decode(data, {}), lists.bad, count / 5, 1,
       errors},
      {"decode --json, lines no number, errors to a file", decode(data, {"--json"}), lists.bad,
       count / 5, 1, errors},
      {"decode, text, four ?", decode(data, {}), lists.unknown, unknown, 1},
      {"decode --json, four ?", decode(data, {"--json"}), lists.unknown, unknown, 1},
      {"decode, text, four ? beside letters, keeper", decode(data, {}), lists.unknown_letters,
       unknown_letters, 1},
      {"decode, text, series file grown", decode(grown, {}), lists.real, count, 1},
      {"decode --json, series file grown", decode(grown, {"--json"}), lists.real, count, 1},
  };
  // Start-up: one number as an argument, many times each, beside the least a program can do.
  std::vector<Run> starts = {
      {awk + " 'BEGIN{}'", {awk, "BEGIN{}"}, {}, 1, 0},
      {"/bin/true", {"/bin/true"}, {}, 1, 0},
      {"decode, one number", decode(data, {"315153001237"}), {}, 1, 0},
      {"decode, one wrong number", decode(data, {"315153001238"}), {}, 1, 1},
      {"decode, one number with a ?", decode(data, {"3151530012?7"}), {}, 1, 0},
      {"decode, one number, series file grown", decode(grown, {"315133201980"}), {}, 1, 0},
      {"decode, one number, bundled series file", decode(data, {"315133201980"}), {}, 1, 0},
  };
  bool sound = Interleaved(runs, rounds);
  sound = Interleaved(starts, rounds * 40) && sound;

  std::printf(
      "%zu numbers a list, their digits 5-8 drawn from the %zu type numbers whose series the data "
      "holds, about 5 %% with a wrong check digit; medians of %d interleaved runs, output to "
      "/dev/null; load average %.2f, %.2f, %.2f when the runs started. `÷ mawk` and `÷ floor`: "
      "CPU time over the yardstick's on the same list (the lines no number over %s's on them).\n\n",
      count, lists.real_codes, rounds, load[0], load[1], load[2], awk.c_str());
  Header();
  const Run& mawk = runs[0];
  const Run& floor = runs[1];
  Row(mawk, &mawk, &floor, std::nullopt);
  Row(floor, &mawk, &floor, std::nullopt);
  Row(runs[2], &mawk, &floor, Target{"≤ 0.40", 0.40});
  Row(runs[3], &mawk, &floor, Target{"≤ 0.35", 0.35});
  Row(runs[4], &mawk, &floor, Target{"≤ 0.50", 0.50});
  Row(runs[5], &mawk, &floor, Target{"≤ 0.35", 0.35});
  Row(runs[6], &mawk, &floor, Target{"≤ 1.0", 1.0});
  Row(runs[7], &mawk, &floor, Target{"≤ 1.0", 1.0});
  Row(runs[8], &runs[8], nullptr, std::nullopt);
  Row(runs[9], &runs[8], nullptr, Target{"≤ 1.5", 1.5});
  Row(runs[10], &runs[8], nullptr, Target{"≤ 1.5", 1.5});
  for (std::size_t i = 11; i <= 13; ++i) Row(runs[i], nullptr, nullptr, std::nullopt);
  Row(runs[14], &mawk, &floor, std::nullopt);
  Row(runs[15], &mawk, &floor, std::nullopt);

  std::printf("\nLines of four `?`, milliseconds a line of CPU time (target: at most 0.10):\n\n");
  for (std::size_t i = 11; i <= 13; ++i) {
    const double per_line = MedianCpu(runs[i]) * 1000 / static_cast<double>(runs[i].lines);
    std::printf("- %s: %.3f ms a line%s\n", runs[i].label.c_str(), per_line,
                i == 13            ? ""
                : per_line <= 0.10 ? " (met)"
                                   : " (**missed**)");
  }
  std::printf(
      "\nStart-up, medians of %d runs by the wall clock (target: one number at most twice "
      "`%s 'BEGIN{}'`); the series file of the grown data is %zu MB:\n\n",
      rounds * 40, awk.c_str(), grown_mb);
  const double begin = MedianWall(starts[0]);
  for (const Run& start : starts)
    std::printf("- %s: %.3f ms, %.2f × %s 'BEGIN{}', %ld KiB\n", start.label.c_str(),
                MedianWall(start) * 1000, MedianWall(start) / begin, awk.c_str(), MostKib(start));
  std::printf(
      "\n`max KiB`: the largest resident set of the runs (the tests hold every format to 9 MiB "
      "of address space above its start).\n");
  if (!sound) std::printf("\nA run ended with another exit status than its list must give.\n");
  return sound ? 0 : 1;
}

}  // namespace
}  // namespace trevo::bench

int main(int argc, char** argv) {
  try {
    return trevo::bench::RunBench(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "decode_throughput: %s\n", error.what());
    return 2;
  }
}
