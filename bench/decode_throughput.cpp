// How fast `trevolankusmirado decode` gets through a long list, as text and as JSON Lines, to
// /dev/null, beside a plain awk pass that only checks the digits of the same list in the same
// run; and how much memory the decoder holds for a short list and for a long one.
//
//   decode_throughput [--program PATH] [--data DIR] [--numbers N] [--runs R]
//
// Rates are given by the wall clock and by the CPU time the run took: on a machine shared with
// other work the second says more.
//
// The list: first eight digits of published freight, passenger and tractive numbers with
// serial numbers drawn at random, written the ways people write them, about 5 % with a wrong
// check digit. Each measurement is the best of R runs.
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
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Digits 1 to 8 of real numbers, so that the lookups answer as they do for real lists.
constexpr std::array<std::string_view, 20> kPrefixes = {
    "31515300", "31816650", "21812471", "31805377", "31823936", "33844796", "37807931",
    "83804671", "21809903", "31513320", "23807374", "82706723", "37844667", "43874273",
    "50803681", "50852035", "51511818", "61807141", "92510042", "91880001",
};

constexpr double kWrongShare = 0.05;

int CheckDigit(const std::string& eleven) {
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

struct List {
  fs::path path;
  std::size_t wrong = 0;
};

List WriteList(const fs::path& path, std::size_t count) {
  std::mt19937 random(12);  // the same list every run
  std::uniform_int_distribution<std::size_t> prefix(0, kPrefixes.size() - 1);
  std::uniform_int_distribution<int> serial(0, 999);
  std::uniform_int_distribution<int> way(0, 4);
  std::uniform_int_distribution<int> slip(1, 9);
  std::bernoulli_distribution wrong(kWrongShare);
  std::ofstream out(path, std::ios::binary);
  List list{path, 0};
  for (std::size_t i = 0; i < count; ++i) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", serial(random));
    std::string number = std::string(kPrefixes[prefix(random)]) + digits;
    int check = CheckDigit(number);
    if (wrong(random)) {
      check = (check + slip(random)) % 10;
      ++list.wrong;
    }
    number += static_cast<char>('0' + check);
    const int w = way(random);
    out << Written(number, w < 2 ? 0 : w < 4 ? 1 : 2) << '\n';
  }
  return list;
}

struct Measure {
  double seconds = 0;      // wall clock
  double cpu_seconds = 0;  // user and system time of the child: less swayed by other load
  long max_rss_kib = 0;
  int status = -1;
};

// Runs `argv` with standard input from `input` and standard output to /dev/null.
Measure RunOnce(const std::vector<std::string>& argv, const fs::path& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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

// The shortest wall time and the shortest CPU time of `runs` runs, each on its own.
Measure Best(const std::vector<std::string>& argv, const fs::path& input, int runs) {
  Measure best = RunOnce(argv, input);
  for (int i = 1; i < runs; ++i) {
    const Measure next = RunOnce(argv, input);
    best.seconds = std::min(best.seconds, next.seconds);
    best.cpu_seconds = std::min(best.cpu_seconds, next.cpu_seconds);
    best.max_rss_kib = std::max(best.max_rss_kib, next.max_rss_kib);
  }
  return best;
}

constexpr const char* kAwkCheck =
    "{ gsub(/[^0-9]/, \"\"); if (length($0) != 12) { bad++; next }"
    "  s = 0; for (i = 1; i <= 11; i++) { d = substr($0, i, 1) * (i % 2 ? 2 : 1);"
    "  s += int(d / 10) + d % 10 }"
    "  if ((10 - s % 10) % 10 == substr($0, 12, 1)) ok++; else wrong++ }"
    " END { print ok + 0, wrong + 0, bad + 0 }";

std::string Option(int argc, char** argv, std::string_view name, std::string fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == name) return argv[i + 1];
  return fallback;
}

// The awks installed: each one's pass is shown, and the decoder is set beside the fastest.
std::vector<std::string> Awks() {
  std::vector<std::string> found;
  std::error_code error;
  for (const char* name : {"mawk", "gawk", "original-awk"})
    if (fs::exists(fs::path("/usr/bin") / name, error)) found.emplace_back(name);
  if (found.empty()) found.emplace_back("awk");
  return found;
}

struct AwkRates {
  double wall;
  double cpu;
};

void Row(const char* what, std::size_t numbers, const Measure& m, AwkRates awk) {
  const auto n = static_cast<double>(numbers);
  std::printf("| %-22s | %9zu | %12.0f | %6.2f | %12.0f | %6.2f | %8ld |\n", what, numbers,
              n / m.seconds, n / m.seconds / awk.wall, n / m.cpu_seconds,
              n / m.cpu_seconds / awk.cpu, m.max_rss_kib);
}

}  // namespace

int RunBench(int argc, char** argv) {
  const std::string program = Option(argc, argv, "--program", TREVO_BENCH_PROGRAM);
  const std::string data = Option(argc, argv, "--data", TREVO_BENCH_DATA);
  const std::size_t count = std::stoul(Option(argc, argv, "--numbers", "100000"));
  const int runs = std::stoi(Option(argc, argv, "--runs", "3"));

  const trevo::scratch::TempDir temp("decode-throughput");
  const fs::path& dir = temp.Path();
  const List list = WriteList(dir / "numbers.txt", count);
  const std::size_t short_list_count = std::max<std::size_t>(count / 100, 1);
  const List short_list = WriteList(dir / "short.txt", short_list_count);
  const List long_list = WriteList(dir / "long.txt", count * 10);

  std::vector<std::pair<std::string, Measure>> awks;
  for (const std::string& awk : Awks())
    awks.emplace_back(awk, Best({awk, kAwkCheck}, list.path, runs));
  const auto fastest = std::min_element(awks.begin(), awks.end(), [](const auto& a, const auto& b) {
    return a.second.seconds < b.second.seconds;
  });
  const std::vector<std::string> text = {program, "decode", "--data", data};
  std::vector<std::string> json = text;
  json.emplace_back("--json");
  const Measure text_run = Best(text, list.path, runs);
  const Measure json_run = Best(json, list.path, runs);
  const std::size_t short_count = short_list_count;
  const Measure text_short = Best(text, short_list.path, runs);
  const Measure json_short = Best(json, short_list.path, runs);
  // Memory only: a list ten times as long must not need more of it.
  const Measure text_long = RunOnce(text, long_list.path);
  const Measure json_long = RunOnce(json, long_list.path);

  const AwkRates awk_rate{static_cast<double>(count) / fastest->second.seconds,
                          static_cast<double>(count) / fastest->second.cpu_seconds};
  std::printf("%zu numbers, %zu with a wrong check digit; best of %d runs; output to /dev/null\n\n",
              count, list.wrong, runs);
  std::printf("| %-22s | %9s | %12s | %6s | %12s | %6s | %8s |\n", "run", "numbers", "numbers/s",
              "vs awk", "per CPU s", "vs awk", "max KiB");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(24, '-').c_str(),
              std::string(11, '-').c_str(), std::string(14, '-').c_str(),
              std::string(8, '-').c_str(), std::string(14, '-').c_str(),
              std::string(8, '-').c_str(), std::string(10, '-').c_str());
  for (const auto& [awk, measure] : awks) {
    const std::string label = awk + ", check digits";
    Row(label.c_str(), count, measure, awk_rate);
  }
  Row("decode, text", count, text_run, awk_rate);
  Row("decode --json", count, json_run, awk_rate);
  Row("decode, text (1/100)", short_count, text_short, awk_rate);
  Row("decode --json (1/100)", short_count, json_short, awk_rate);
  Row("decode, text (10x)", count * 10, text_long, awk_rate);
  Row("decode --json (10x)", count * 10, json_long, awk_rate);
  std::printf(
      "\nnumbers/s by the wall clock, per CPU s by the child's user and system time; vs awk: over\n"
      "those of the fastest awk (%s). The 10x rows are single runs, for the memory.\n",
      fastest->first.c_str());
  // A wrong check digit is the decoder's exit status 1; anything else means the run was not
  // what was measured.
  const bool sound = text_run.status == 1 && json_run.status == 1 && fastest->second.status == 0;
  if (!sound)
    std::printf("\nunexpected exit status: text %d, json %d, %s %d\n", text_run.status,
                json_run.status, fastest->first.c_str(), fastest->second.status);
  return sound ? 0 : 1;
}

int main(int argc, char** argv) {
  try {
    return RunBench(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "decode_throughput: %s\n", error.what());
    return 2;
  }
}
