// The JSON contract: every JSON line the golden files pin, and the lines of summaries, files and
// marking, is valid against the JSON Schema the package ships (doc/schema/), as an independent
// validator (python3-jsonschema) reads it; a line without its type is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/support/golden_file.h"
#include "tests/support/scratch_dir.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = TREVO_E2E_SOURCE_DIR;

// The lines of `text` that are JSON objects.
std::string JsonLinesOf(const std::string& text) {
  std::istringstream lines(text);
  std::string json;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("{")) json += line + "\n";
  return json;
}

// The validator's run over `lines` with the schema `schema` (a file of doc/schema/).
ShellRun Validated(const std::string& lines, const std::string& schema,
                   const testing::ScratchDir& scratch) {
  scratch.WriteFile("lines.jsonl", lines);
  return RunInShell(WithPath(WithPath("python3 SCRIPT SCHEMA <lines.jsonl", "SCRIPT",
                                      kSource / "tests/e2e/json_lines_valid.py"),
                             "SCHEMA", kSource / "doc/schema" / schema),
                    scratch.Path());
}

#define SKIP_WITHOUT_VALIDATOR(run) \
  if ((run).status == 3) GTEST_SKIP() << "python3-jsonschema is not installed"

TEST(JsonSchema, EveryGoldenJsonLineIsValid) {
  const testing::ScratchDir scratch;
  std::vector<fs::path> goldens = {kSource / "tests/golden/decode/json.out",
                                   kSource / "tests/golden/decode/arguments_json.out"};
  for (const auto& entry : fs::directory_iterator(kSource / "tests/golden/decode/cases"))
    if (entry.path().stem().string().ends_with("json")) goldens.push_back(entry.path());
  std::string lines;
  for (const fs::path& golden : goldens) {
    std::ifstream in(golden, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string json =
        JsonLinesOf(testing::Unlaid(text, testing::GoldenLayout::kJsonKeyPerLine));
    EXPECT_FALSE(json.empty()) << golden << " holds no JSON line";
    lines += json;
  }
  const ShellRun run = Validated(lines, "decode-line.schema.json", scratch);
  SKIP_WITHOUT_VALIDATOR(run);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

TEST(JsonSchema, SummariesFilesAndMarkingsAreValid) {
  const testing::ScratchDir scratch;
  scratch.WriteFile("lista.txt", "31 51 5300 123-7\nxx\n31 51 5300 12?-?\n");
  const std::string program = ProgramPath().string();
  const std::string data = StageDir().string();
  const ShellRun decode = RunInShell(
      "'" + program + "' decode --data '" + data + "' --json --summary lista.txt 318166502861",
      scratch.Path());
  ASSERT_EQ(decode.status, 1) << decode.err;
  const ShellRun decoded = Validated(decode.out, "decode-line.schema.json", scratch);
  SKIP_WITHOUT_VALIDATOR(decoded);
  EXPECT_EQ(decoded.status, 0) << decoded.out << decoded.err;
  EXPECT_NE(decoded.out.find("5 lines, 0 not valid"), std::string::npos) << decoded.out;

  const ShellRun marking =
      RunInShell("'" + program + "' marking --data '" + data + "' --json Eaos EAOS WLABmee Eac",
                 scratch.Path());
  ASSERT_EQ(marking.status, 1) << marking.err;
  const ShellRun marked = Validated(marking.out, "marking-line.schema.json", scratch);
  EXPECT_EQ(marked.status, 0) << marked.out << marked.err;
  EXPECT_NE(marked.out.find("4 lines, 0 not valid"), std::string::npos) << marked.out;
}

// The painted keeper with a register (found, unknown, revoked), the summary that counts them, and
// a keeper without a register.
TEST(JsonSchema, KeepersWithAndWithoutARegisterAreValid) {
  const testing::ScratchDir scratch;
  const std::string program = ProgramPath().string();
  const std::string data = StageDir().string();
  const std::string keepers = (kSource / "keepers/testdata/vkm-register.xls").string();
  const std::string numbers =
      " '31 51 5300 123-7 PL-PKPC' '31 51 5300 123-7 PL-XYZQ' '31 51 5300 12?-? PL-OLDK'";
  const ShellRun with = RunInShell("'" + program + "' decode --data '" + data + "' --keepers '" +
                                       keepers + "' --json --summary" + numbers,
                                   scratch.Path());
  ASSERT_EQ(with.status, 1) << with.err;
  const ShellRun without =
      RunInShell("XDG_DATA_HOME=. '" + program + "' decode --data '" + data + "' --json" + numbers,
                 scratch.Path());
  const ShellRun validated = Validated(with.out + without.out, "decode-line.schema.json", scratch);
  SKIP_WITHOUT_VALIDATOR(validated);
  EXPECT_EQ(validated.status, 0) << validated.out << validated.err;
  EXPECT_NE(validated.out.find("7 lines, 0 not valid"), std::string::npos) << validated.out;
}

// The schema holds: a line that does not say what it is, or says a version to come, is refused.
TEST(JsonSchema, RefusesLinesOutsideTheContract) {
  const testing::ScratchDir scratch;
  const ShellRun run = Validated(
      "{\"version\":1,\"line\":1,\"input\":\"x\",\"error\":{\"fault\":\"word\",\"message\":\"m\"}}"
      "\n"
      "{\"type\":\"error\",\"version\":2,\"line\":1,\"input\":\"x\",\"error\":{\"fault\":\"word\","
      "\"message\":\"m\"}}\n"
      "{\"type\":\"number\",\"version\":1,\"line\":1,\"input\":\"x\"}\n",
      "decode-line.schema.json", scratch);
  SKIP_WITHOUT_VALIDATOR(run);
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("3 lines, 3 not valid"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace trevo::e2e
