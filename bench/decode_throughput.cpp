// How fast `trevolankusmirado decode` gets through a long list, as text, CSV and JSON Lines, to
// /dev/null, beside a plain awk pass that only checks the digits of the same list in the same
// run; and how much memory the decoder holds for a short list, a long one and a sheet of ten
// times as many rows read and written as CSV.
//
//   decode_throughput [--program PATH] [--data DIR] [--numbers N] [--runs R]
//
// Rates are given by the wall clock and by the CPU time the run took: on a machine shared with
// other work the second says more.
//
// Two lists, written the ways people write numbers, about 5 % with a wrong check digit: the
// first eight digits of published freight, passenger and tractive numbers with serial numbers
// drawn at random (a few series again and again, as a real consist has them); and the first
// four digits of those with digits 5 to 8 drawn at random too (every series of the data, which
// no consist has but a list of many trains may). Each measurement is the best of R runs.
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

enum class Shape { kRepeatedSeries, kRandomTypes };

// A list of numbers, or with `sheet` a CSV sheet of them: a header, the number quoted in its
// cell between a station and a remark, as a spreadsheet exports it.
List WriteList(const fs::path& path, std::size_t count, Shape shape, bool sheet = false) {
  std::mt19937 random(12);  // the same list every run
  std::uniform_int_distribution<std::size_t> prefix(0, kPrefixes.size() - 1);
  std::uniform_int_distribution<int> type(0, 9999);
  std::uniform_int_distribution<int> serial(0, 999);
  std::uniform_int_distribution<int> way(0, 4);
  std::uniform_int_distribution<int> slip(1, 9);
  std::bernoulli_distribution wrong(kWrongShare);
  std::ofstream out(path, std::ios::binary);
  if (sheet) out << "numer;stacja;uwagi\r\n";
  List list{path, 0};
  for (std::size_t i = 0; i < count; ++i) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", serial(random));
    std::string number(kPrefixes[prefix(random)]);
    if (shape == Shape::kRandomTypes) {
      char types[5];
      std::snprintf(types, sizeof types, "%04d", type(random));
      number.replace(4, 4, types);
    }
    number += digits;
    int check = CheckDigit(number);
    if (wrong(random)) {
      check = (check + slip(random)) % 10;
      ++list.wrong;
    }
    number += static_cast<char>('0' + check);
    const int w = way(random);
    const std::string written = Written(number, w < 2 ? 0 : w < 4 ? 1 : 2);
    if (sheet)
      out << '"' << written << "\";Gdynia Port;\"pusty, do \"\"Kolumny\"\"\"\r\n";
    else
      out << written << '\n';
  }
  return list;
}

struct Measure {
  double seconds = 0;      // wall clock
  double cpu_seconds = 0;  // user and system time of the child: less swayed by other load
  long max_rss_kib = 0;
  int status = -1;
};

// Runs `argv` with standard input from `input` and standard output to /dev/null; with
// `quiet`, standard error too (a message for every line of a list of bad lines).
Measure RunOnce(const std::vector<std::string>& argv, const fs::path& input, bool quiet = false) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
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
  std::printf("| %-40s | %9zu | %12.0f | %6.2f | %12.0f | %6.2f | %8ld |\n", what, numbers,
              n / m.seconds, n / m.seconds / awk.wall, n / m.cpu_seconds,
              n / m.cpu_seconds / awk.cpu, m.max_rss_kib);
}

}  // namespace

int RunBench(int argc, char** argv) {
  const std::string program = Option(argc, argv, "--program", TREVO_BENCH_PROGRAM);
  const std::string data = Option(argc, argv, "--data", TREVO_BENCH_DATA);
  const std::size_t count = std::stoul(Option(argc, argv, "--numbers", "100000"));
  const int runs = std::stoi(Option(argc, argv, "--runs", "3"));

  const trevo::scratch::TempDir scratch_dir("decode-throughput");
  const fs::path& dir = scratch_dir.Path();
  struct Shaped {
    const char* name;
    List list;
  };
  const std::array<Shaped, 2> shapes = {{
      {"repeated series", WriteList(dir / "repeated.txt", count, Shape::kRepeatedSeries)},
      {"random digits 5-8", WriteList(dir / "random.txt", count, Shape::kRandomTypes)},
  }};
  const std::size_t short_count = std::max<std::size_t>(count / 100, 1);
  const List short_list = WriteList(dir / "short.txt", short_count, Shape::kRandomTypes);
  const List long_list = WriteList(dir / "long.txt", count * 10, Shape::kRandomTypes);
  const List long_sheet = WriteList(dir / "long.csv", count * 10, Shape::kRandomTypes, true);
  // Lines that are no number: each an error object of the JSON, none kept.
  const fs::path bad_lines = dir / "bad.txt";
  {
    std::ofstream bad(bad_lines, std::ios::binary);
    for (std::size_t i = 0; i < count * 10; ++i) bad << "x\n";
  }

  const std::vector<std::string> text = {program, "decode", "--data", data};
  const auto with = [&](std::initializer_list<std::string> more) {
    std::vector<std::string> command = text;
    command.insert(command.end(), more);
    return command;
  };
  const std::vector<std::string> csv = with({"--format", "csv"});
  const std::vector<std::string> json = with({"--format", "json"});

  std::printf(
      "%zu numbers a list, %zu and %zu with a wrong check digit; best of %d runs; output "
      "to /dev/null\n\n",
      count, shapes[0].list.wrong, shapes[1].list.wrong, runs);
  std::printf("| %-40s | %9s | %12s | %6s | %12s | %6s | %8s |\n", "run", "numbers", "numbers/s",
              "vs awk", "per CPU s", "vs awk", "max KiB");
  std::printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(42, '-').c_str(),
              std::string(11, '-').c_str(), std::string(14, '-').c_str(),
              std::string(8, '-').c_str(), std::string(14, '-').c_str(),
              std::string(8, '-').c_str(), std::string(10, '-').c_str());
  bool sound = true;
  std::string fastest_awk;
  AwkRates random_awk{1, 1};
  for (const Shaped& shape : shapes) {
    std::vector<std::pair<std::string, Measure>> awks;
    for (const std::string& awk : Awks())
      awks.emplace_back(awk, Best({awk, kAwkCheck}, shape.list.path, runs));
    const auto fastest = std::min_element(
        awks.begin(), awks.end(),
        [](const auto& a, const auto& b) { return a.second.seconds < b.second.seconds; });
    fastest_awk = fastest->first;
    const AwkRates awk_rate{static_cast<double>(count) / fastest->second.seconds,
                            static_cast<double>(count) / fastest->second.cpu_seconds};
    random_awk = awk_rate;
    const std::string of = std::string(", ") + shape.name;
    for (const auto& [awk, measure] : awks) {
      std::string label = awk;
      label += " check digits";
      label += of;
      Row(label.c_str(), count, measure, awk_rate);
    }
    const Measure text_run = Best(text, shape.list.path, runs);
    const Measure csv_run = Best(csv, shape.list.path, runs);
    const Measure json_run = Best(json, shape.list.path, runs);
    Row(("decode, text" + of).c_str(), count, text_run, awk_rate);
    Row(("decode --format csv" + of).c_str(), count, csv_run, awk_rate);
    Row(("decode --json" + of).c_str(), count, json_run, awk_rate);
    // A wrong check digit is the decoder's exit status 1; anything else means the run was not
    // what was measured.
    for (const Measure& m : {text_run, csv_run, json_run}) sound = sound && m.status == 1;
    sound = sound && fastest->second.status == 0;
  }
  // Memory only: a list ten times as long, and a sheet of as many rows in and out, must not
  // need more of it. Single runs, beside the random list's awk.
  const Measure text_short = Best(text, short_list.path, runs);
  const Measure text_long = RunOnce(text, long_list.path);
  const Measure json_long = RunOnce(json, long_list.path);
  const Measure sheet_long = RunOnce(with({"--input", "csv", "--format", "csv"}), long_sheet.path);
  const Measure json_bad = RunOnce(json, bad_lines, true);
  Row("decode, text (1/100, random)", short_count, text_short, random_awk);
  Row("decode, text (10x, random)", count * 10, text_long, random_awk);
  Row("decode --json (10x, random)", count * 10, json_long, random_awk);
  Row("decode CSV sheet in, CSV out (10x rows)", count * 10, sheet_long, random_awk);
  Row("decode --json, lines no number (10x)", count * 10, json_bad, random_awk);
  for (const Measure& m : {text_short, text_long, json_long, sheet_long, json_bad})
    sound = sound && m.status == 1;
  std::printf(
      "\nnumbers/s by the wall clock, per CPU s by the child's user and system time; vs awk: over\n"
      "those of the fastest awk (%s) on the same list, the last five rows over the random list's.\n"
      "The 10x rows are single runs, for the memory.\n",
      fastest_awk.c_str());
  if (!sound) std::printf("\nan exit status other than the list's (1 for a wrong check digit)\n");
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
