// Memory that holds for every format: a list of numbers through every type number the bundled
// series files answer, of every kind beside them, decoded in each format within the growth above
// its start that the manual names, in the C locale and in a UTF-8 one, and again with every
// series file grown to 10 MiB. The limit is the least address space the same program needs to
// start and end with nothing to decode, plus that growth, so it holds whatever the locale
// archive weighs; a cache outside the budget, one that grows with the list or with the data,
// ends such a run early.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/address_space.h"
#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr int kNumbers = 100000;
// What a run may add to the address space it starts in (doc/reference.md, "memory").
constexpr int kGrowthKib = 9 * 1024;
constexpr std::size_t kGrownSeriesBytes = std::size_t{10} << 20;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string_view> LinesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The type numbers of a category that a line of its series file covers.
std::set<int> CoveredTypes(const fs::path& series, int category) {
  const std::string bytes = ReadBytes(series);
  std::set<int> types;
  for (const std::string_view line : LinesOf(bytes)) {
    const std::size_t first = line.find(';');
    int low = 0;
    int high = 0;
    if (first == std::string_view::npos ||
        std::from_chars(line.data(), line.data() + first, low).ec != std::errc{} ||
        std::from_chars(line.data() + first + 1, line.data() + line.size(), high).ec != std::errc{})
      continue;
    for (int type = std::max(low, category * 1000); type <= std::min(high, category * 1000 + 999);
         ++type)
      types.insert(type);
  }
  return types;
}

// The series file grown to kGrownSeriesBytes by its own lines placed ahead, each with a range of
// another category's type numbers, so that every answer stays the file's own.
std::string GrownSeries(const std::string& bytes, int category) {
  const std::string_view range = category == 9 ? "0;9;" : "9990;9999;";
  std::vector<std::string> filler;
  for (const std::string_view line : LinesOf(bytes)) {
    const std::size_t second = line.find(';', line.find(';') + 1);
    if (second != std::string_view::npos)
      filler.push_back(std::string(range) + std::string(line.substr(second + 1)) + "\r\n");
  }
  std::string grown;
  grown.reserve(kGrownSeriesBytes + bytes.size());
  for (std::size_t i = 0; grown.size() < kGrownSeriesBytes; ++i) grown += filler[i % filler.size()];
  return grown + bytes;
}

int CheckDigit(const std::string& eleven) {
  int sum = 0;
  for (std::size_t i = 0; i < 11; ++i) {
    const int term = (eleven[i] - '0') * (i % 2 == 0 ? 2 : 1);
    sum += term / 10 + term % 10;
  }
  return (10 - sum % 10) % 10;
}

class MemoryFolder {
 public:
  MemoryFolder() : dir_("decode-memory") {
    fs::copy(StageDir() / "bazy", dir_.Path() / "bazy", fs::copy_options::recursive);
    fs::create_directories(Grown());
    fs::copy(StageDir() / "bazy", Grown() / "bazy", fs::copy_options::recursive);
    std::vector<int> types;
    for (const auto& entry : fs::directory_iterator(StageDir() / "bazy")) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("ser_")) {
        const int category = name[4] - '0';
        const std::set<int> covered = CoveredTypes(entry.path(), category);
        types.insert(types.end(), covered.begin(), covered.end());
        std::ofstream(Grown() / "bazy" / name, std::ios::binary)
            << GrownSeries(ReadBytes(entry.path()), category);
      }
    }
    // Freight numbers through every covered type number in turn, a coach, a tractive unit and
    // a special vehicle between them, every twentieth check digit wrong.
    constexpr std::string_view kOthers[] = {"5080368104", "9251004212", "9188000112"};
    std::ofstream list(dir_.Path() / "lista.txt");
    for (int i = 0; i < kNumbers; ++i) {
      char digits[16];
      std::string number;
      if (i % 8 == 7) {
        number = std::string(kOthers[(i / 8) % 3]).substr(0, 8);
      } else {
        std::snprintf(digits, sizeof digits, "3151%04d",
                      types[static_cast<std::size_t>(i) % types.size()]);
        number = digits;
      }
      std::snprintf(digits, sizeof digits, "%03d", i % 1000);
      number += digits;
      const int check = (CheckDigit(number) + (i % 20 == 0 ? 1 : 0)) % 10;
      list << number << static_cast<char>('0' + check) << '\n';
    }
  }
  const fs::path& Path() const { return dir_.Path(); }
  // The same bazy/ with every series file grown; the list beside it.
  fs::path Grown() const { return dir_.Path() / "grown"; }

 private:
  TempDir dir_;
};

const MemoryFolder& Folder() {
  static const MemoryFolder folder;
  return folder;
}

struct FormatRow {
  const char* format;
  const char* line;        // the line that shows the whole list went through
  const char* line_start;  // and how it starts
};

class DecodeMemory : public ::testing::TestWithParam<FormatRow> {};

TEST_P(DecodeMemory, EveryFormatWithinItsGrowthInEitherLocaleAndWithGrownData) {
#if defined(TREVO_E2E_SANITIZED)
  GTEST_SKIP() << "an address-space limit under a sanitizer";
#endif
  const FormatRow& row = GetParam();
  const auto run = [&](const std::string& locale, const std::string& data, const char* line) {
    const int start = ProgramStartKib(locale);
    EXPECT_GT(start, 0) << "the program does not start";
    const std::string command = "(ulimit -v " + std::to_string(start + kGrowthKib) +
                                "; LC_ALL=" + locale + " PROG decode --data " + data +
                                " --format " + row.format +
                                " <lista.txt; echo \"status $?\" >&2) | " + line;
    return RunInShell(WithPath(command, "PROG", ProgramPath()), Folder().Path());
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(locale);
    const ShellRun ran = run(locale, ".", row.line);
    // A wrong check digit is the status 1; nothing but that on standard error.
    EXPECT_EQ(ran.err, "status 1\n");
    EXPECT_TRUE(ran.out.starts_with(row.line_start)) << ran.out;
  }
  // Series files of 10 MiB each: the same output within the same growth.
  const ShellRun bundled = run("C", ".", "cksum");
  const ShellRun grown = run("C", "grown", "cksum");
  EXPECT_EQ(grown.err, "status 1\n");
  EXPECT_EQ(grown.out, bundled.out);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DecodeMemory,
    ::testing::Values(FormatRow{"text", "tail -n 1", " ■ Cyfra samokontroli: "},
                      FormatRow{"short", "tail -n 1", "92 51 0042 999-0 "},
                      FormatRow{"csv", "tail -n 1", "925100429990,"},
                      FormatRow{"tsv", "tail -n 1", "925100429990\t"},
                      FormatRow{"json", "tail -n 1",
                                "{\"type\":\"number\",\"version\":1,\"line\":100000,"},
                      FormatRow{"summary", "grep przeczytane", " ■ Numery przeczytane: 100000\n"}),
    [](const ::testing::TestParamInfo<FormatRow>& p) { return std::string(p.param.format); });

}  // namespace
}  // namespace trevo::e2e
