// Whole pages of the completed wagon screens, every cell with its glyph and colours, against
// pages taken from the program before its decoding was rebuilt on data: the screens' bytes may
// not change with how they are made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "checkdigit/check_digit.h"
#include "console/runtime_error.h"
#include "entry/wagon_screens.h"
#include "tests/data/bundled_data.h"
#include "tests/support/case_name.h"
#include "tests/support/child_process.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/golden_file.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(TREVO_SOURCE_DIR) / "tests/golden/screens" / (name + ".txt");
}

// The eleven digits and the check digit that makes them right.
std::string WithCheckDigit(std::string_view eleven) {
  WagonDigits digits{};
  std::copy(eleven.begin(), eleven.end(), digits.begin());
  digits[11] = '0';
  return std::string(eleven) + static_cast<char>('0' + ComputeCheckDigit(digits).correct_digit);
}

// The bundled reference files, or the small ones, which lack what the bundled ones always
// have: a series no line covers, and a two-item code.
enum class Data { kBundled, kFixture };

struct PageCase {
  const char* name;
  void (*screen)(Context&);
  std::string number;
  Data data = Data::kBundled;
};

void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.name;
}

class CompletedPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(CompletedPage, IsTheGoldenPage) {
  const PageCase& c = GetParam();
  std::optional<testing::BundledDataDir> bundled;
  std::optional<testing::ScratchDir> fixture;
  if (c.data == Data::kBundled)
    bundled.emplace();
  else
    testing::WriteReferenceFixture(fixture.emplace());
  EXPECT_TRUE(testing::MatchesGolden(
      testing::PageGoldenText(testing::CompletedScreen(c.screen, c.number)), GoldenPath(c.name)));
}

// Published numbers of both screens and of several category sheets, a number whose check
// digit is wrong, a tractive unit on each screen, and codes the data lacks.
INSTANTIATE_TEST_SUITE_P(
    Screens, CompletedPage,
    ::testing::Values(PageCase{"freight_eanos", FreightWagonScreen, "318053776148"},
                      PageCase{"freight_hbbills", FreightWagonScreen, "218124712173"},
                      PageCase{"freight_zacens", FreightWagonScreen, "378079316402"},
                      PageCase{"freight_sdggoorss", FreightWagonScreen, "318049670017"},
                      PageCase{"freight_t_code_outside_table", FreightWagonScreen, "218004000012"},
                      PageCase{"freight_emptied_group", FreightWagonScreen, "215156490280"},
                      PageCase{"freight_wrong_check_digit", FreightWagonScreen, "318053776149"},
                      PageCase{"freight_administration_not_found", FreightWagonScreen,
                               WithCheckDigit("31000000000")},
                      PageCase{"freight_locomotive", FreightWagonScreen, "925100420379"},
                      PageCase{"passenger_bls", PassengerWagonScreen, "506320337047"},
                      PageCase{"passenger_sncf", PassengerWagonScreen, "618720720217"},
                      PageCase{"passenger_reserved", PassengerWagonScreen, "518008430010"},
                      PageCase{"passenger_wrong_check_digit", PassengerWagonScreen, "506320338338"},
                      PageCase{"passenger_administration_not_found", PassengerWagonScreen,
                               WithCheckDigit("59000000000")},
                      PageCase{"passenger_locomotive", PassengerWagonScreen, "918800013230"},
                      PageCase{"fixture_freight", FreightWagonScreen,
                               std::string(testing::kFreightNumber), Data::kFixture},
                      PageCase{"fixture_passenger", PassengerWagonScreen,
                               std::string(testing::kPassengerNumber), Data::kFixture},
                      PageCase{"fixture_freight_nothing_found", FreightWagonScreen,
                               WithCheckDigit("89990100999"), Data::kFixture},
                      PageCase{"fixture_passenger_nothing_found", PassengerWagonScreen,
                               WithCheckDigit("79999999999"), Data::kFixture}),
    testing::CaseName());

// Every category's sheet on the completed freight screen, from a series file whose line holds
// "v<p>" in its field p: the labels, the units and the order of the fields as the page shows
// them, a value in the wrong place caught by its number. The files are the bundled ones by
// name and by the number of fields of their lines.
class CategorySheetPage : public ::testing::TestWithParam<int> {};

TEST_P(CategorySheetPage, IsTheGoldenPage) {
  const int category = GetParam();
  testing::ScratchDir dir;
  testing::WriteReferenceFixture(dir);
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing::BundledPath("bazy", ""))) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("ser_" + std::to_string(category))) continue;
    ++found;
    const std::string first_line = testing::SplitLines(testing::ReadBundledBytes("bazy", name))[0];
    const auto fields = std::count(first_line.begin(), first_line.end(), ';') + 1;
    std::string line = "0;9999";
    for (int p = 3; p <= fields; ++p) line += ";v" + std::to_string(p);
    dir.WriteFile("bazy/" + name, line + "\r\n");
  }
  ASSERT_EQ(found, 1) << "series files of category " << category;
  const std::string number = WithCheckDigit("3151" + std::to_string(category) + "123456");
  EXPECT_TRUE(testing::MatchesGolden(
      testing::PageGoldenText(testing::CompletedScreen(FreightWagonScreen, number)),
      GoldenPath("category_sheet_" + std::to_string(category))));
}

INSTANTIATE_TEST_SUITE_P(Screens, CategorySheetPage, ::testing::Range(0, 10));

// The page as it stands when a run-time error ends the program, which the terminal paints
// before the report goes under it: what was printed before the failing lookup, in its order.
const Console* g_failing_console = nullptr;

void WritePageBeforeReport() {
  const std::string page = testing::PageGoldenText(g_failing_console->Page());
  [[maybe_unused]] const ssize_t wrote = ::write(STDOUT_FILENO, page.data(), page.size());
}

struct FailureCase {
  const char* name;
  void (*screen)(Context&);
  const char* number;
  const char* missing_file;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class FailurePage : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailurePage, IsTheGoldenPageAndReport) {
  const FailureCase& c = GetParam();
  testing::ScratchDir dir;
  dir.MakeDir("bazy");
  for (const auto& entry : std::filesystem::directory_iterator(testing::BundledPath("bazy", "")))
    if (entry.path().filename() != c.missing_file)
      std::filesystem::create_symlink(entry.path(), dir.Path() / "bazy" / entry.path().filename());
  const testing::ChildOutcome outcome = testing::RunInChild([&] {
    testing::FakeTerminal terminal;
    Console console(terminal);
    testing::FixedCalendar calendar(CalendarDate{2026, 12, 22, 2});
    testing::RecordingRunner runner;
    terminal.Type(c.number);
    Context context{console, calendar, runner};
    g_failing_console = &console;
    SetRuntimeErrorRestorer(WritePageBeforeReport);
    c.screen(context);
  });
  EXPECT_TRUE(testing::MatchesGolden(
      outcome.output + "exit " + std::to_string(outcome.exit_code) + "\n", GoldenPath(c.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FailurePage,
    ::testing::Values(FailureCase{"failure_freight_series_file", FreightWagonScreen, "318053776148",
                                  "ser_5e.txt"},
                      FailureCase{"failure_freight_administration_file", FreightWagonScreen,
                                  "318053776148", "zarz.txt"},
                      FailureCase{"failure_passenger_pair_file", PassengerWagonScreen,
                                  "506320337047", "pr_og_p.txt"}),
    testing::CaseName());

}  // namespace
}  // namespace trevo
