// Small golden cases of the decode command, one file each in tests/golden/decode/cases: the
// command as a user types it on its first line, then the exit status, standard output and
// standard error it gives, run through the installed launcher. The file's command is what is
// run, so a case is added by writing its command alone and taking it (TREVO_UPDATE_GOLDEN=1).
// JSON Lines are held one key a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"
#include "tests/support/golden_file.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrompt = "$ ";
constexpr std::string_view kProgram = "trevolankusmirado";

fs::path CasesDir() {
  return fs::path(TREVO_E2E_SOURCE_DIR) / "tests/golden/decode/cases";
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(CasesDir()))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The command on the file's first line, without its prompt; "" when the line has none.
std::string CommandOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::getline(in, line);
  return line.starts_with(kPrompt) ? line.substr(kPrompt.size()) : "";
}

// What a case file holds: its command, how it ended, what it wrote.
std::string CaseText(const std::string& command, const ShellRun& run) {
  return std::string(kPrompt) + command + "\n--- exit status " + std::to_string(run.status) +
         "\n--- standard output\n" + run.out + "--- standard error\n" + run.err;
}

class DecodeCases : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    prefix_ = new TempDir("decode-cases-install");
    launcher_ = InstallInto(prefix_->Path());
  }
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }

  static TempDir* prefix_;
  static fs::path launcher_;
  TempDir user_{"decode-cases-user"};
};

TempDir* DecodeCases::prefix_ = nullptr;
fs::path DecodeCases::launcher_;

TEST_P(DecodeCases, GiveTheGoldenOutput) {
  const fs::path file = CasesDir() / (GetParam() + ".txt");
  const std::string command = CommandOf(file);
  ASSERT_NE(command.find(std::string(kProgram) + " "), std::string::npos)
      << file << " has no command of " << kProgram << " on its first line after \"" << kPrompt
      << "\"";
  const ShellRun run =
      RunInShell(WithPath(command, std::string(kProgram), launcher_), user_.Path());
  // Each part must end where the next heading starts, or two different runs could read alike.
  for (const std::string* part : {&run.out, &run.err}) {
    ASSERT_TRUE(part->empty() || part->back() == '\n') << "a last line without its end:\n" << *part;
    ASSERT_FALSE(part->starts_with("--- ") || part->find("\n--- ") != std::string::npos)
        << "a heading in the output:\n"
        << *part;
  }
  const bool json = command.find("--json") != std::string::npos ||
                    command.find("--format json") != std::string::npos;
  EXPECT_TRUE(testing::MatchesGolden(
      CaseText(command, run), file,
      json ? testing::GoldenLayout::kJsonKeyPerLine : testing::GoldenLayout::kBytes));
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeCases, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& name) {
                           return name.param;
                         });

}  // namespace
}  // namespace trevo::e2e
