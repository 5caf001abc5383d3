// A line's message on standard error keeps its place among the records: where both streams go
// into one pipe or file, each message stands right after the lines before it and before the
// next line's record; where they go apart, every message arrives, in order, at the end at the
// latest.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"

namespace trevo::e2e {
namespace {

constexpr const char* kList = R"(printf '315153001237\nx\n315153001237\n3151\n' | )";
constexpr const char* kFirst = "31 51 5300 123-7  poprawny";
constexpr const char* kSecond =
    "trevolankusmirado: (standardowe wejście):2: „x” to ani część numeru";
constexpr const char* kFourth = "trevolankusmirado: (standardowe wejście):4: 4 cyfry";

struct MessageCase {
  const char* name;
  const char* redirection;   // of the decode command's standard error
  const char* stdout_after;  // what the test reads standard output through
};

class DecodeMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(DecodeMessages, StayInTheirPlace) {
  const MessageCase& c = GetParam();
  const TempDir dir("decode-messages");
  const std::string command = std::string(kList) + "PROG decode --data STAGE --format short " +
                              c.redirection + c.stdout_after;
  const ShellRun run = RunInShell(
      WithPath(WithPath(command, "PROG", ProgramPath()), "STAGE", StageDir()), dir.Path());
  const std::string& out = run.out;
  EXPECT_EQ(run.status, 1) << run.err;
  // Lines 1 and 3 are records, 2 and 4 messages: as one stream, in the input's order.
  const std::size_t first = out.find(kFirst);
  const std::size_t second = out.find(kSecond);
  const std::size_t third = out.find(kFirst, first + 1);
  const std::size_t fourth = out.find(kFourth);
  ASSERT_NE(fourth, std::string::npos) << out;
  EXPECT_LT(first, second) << out;
  EXPECT_LT(second, third) << out;
  EXPECT_LT(third, fourth) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DecodeMessages,
    ::testing::Values(MessageCase{"IntoOnePipe", "2>&1", ""},
                      MessageCase{"IntoOneFile", ">both.txt 2>&1",
                                  "; status=$?; cat both.txt; exit $status"},
                      MessageCase{"ApartIntoAFile", "2>errors.txt",
                                  " >records.txt; status=$?; paste -d '\\n' records.txt "
                                  "errors.txt; exit $status"}),
    [](const ::testing::TestParamInfo<MessageCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace trevo::e2e
