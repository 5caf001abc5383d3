/*
 * Checks the cutting into screen lines with a table of byte strings, and the loading with real
 * files. The loading tests write through a ScratchDir and load by bare name, so they rely on it
 * being the current directory while it lives.
 */
#include "helpviewer/help_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/scratch_dir.h"

namespace trevo::viewer {
namespace {

struct SplitCase {
  const char* name;
  std::string bytes;
  ScreenLines expected;
};
// Test names and failures show the case by its name.
void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.name;
}

class SplitIntoScreenLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitIntoScreenLinesTest, GivesTheScreenLines) {
  EXPECT_EQ(SplitIntoScreenLines(GetParam().bytes), GetParam().expected) << GetParam().name;
}

// In the tab case "ab" is filled up to 8 columns, "c" is the ninth, and two tabs fill up to 16 and
// 24. The 160 bytes give two lines and no empty third, because a wrap waits for a next character.
// A byte 26 after a line end adds no line, while one right after text still keeps that text.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitIntoScreenLinesTest,
    ::testing::Values(
        SplitCase{"crlf", "one\r\ntwo\r\n", {"one", "two"}},
        SplitCase{"cr and lf alone", "a\rb\nc", {"a", "b", "c"}},
        SplitCase{"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        SplitCase{"ctrl-z ends the text",
                  "a\r\n\x1A"
                  "garbage\r\n",
                  {"a"}},
        SplitCase{"ctrl-z right after text", "a\x1A", {"a"}},
        SplitCase{"tabs stop every 8", "ab\tc\t\td", {"ab      c               d"}},
        SplitCase{"nothing", "", {}},
        SplitCase{"exactly one screen wide", std::string(80, 'x') + "\r\n", {std::string(80, 'x')}},
        SplitCase{"too wide goes on below",
                  std::string(85, 'y') + "\r\nz",
                  {std::string(80, 'y'), "yyyyy", "z"}},
        SplitCase{"two screens wide, no line end",
                  std::string(160, 'w'),
                  {std::string(80, 'w'), std::string(80, 'w')}}),
    testing::CaseName());

TEST(LoadHelpText, ReadsTheFileFromTheCurrentDirectory) {
  testing::ScratchDir dir;
  // The bytes above 127 must come back as they are, with no conversion to UTF-8.
  dir.WriteFile("nrser.txt", "Numer seryjny\r\n\xA5\x86\r\n");
  const LoadedText text = LoadHelpText("nrser.txt");
  EXPECT_EQ(text.error, 0);
  EXPECT_EQ(text.lines, (ScreenLines{"Numer seryjny", "\xA5\x86"}));
}

TEST(LoadHelpText, TellsWhyAFileCannotBeRead) {
  testing::ScratchDir dir;
  // This name exists but is no regular file, so its error must differ from that of a missing one.
  dir.MakeDir("katalog.txt");
  EXPECT_EQ(LoadHelpText("brak.txt").error, ENOENT);
  EXPECT_EQ(LoadHelpText("katalog.txt").error, EISDIR);
}

TEST(LoadHelpText, CutsAnOverlongFileAndSaysSo) {
  testing::ScratchDir dir;
  // Lines of 80 bytes with their ends, added until the size is just past the limit.
  std::string bytes;
  while (bytes.size() <= kMaxHelpBytes) bytes += std::string(78, 'a') + "\r\n";
  dir.WriteFile("duzy.txt", bytes);
  const LoadedText text = LoadHelpText("duzy.txt");
  ASSERT_EQ(text.error, 0);
  // The limit of 1048576 bytes holds 13107 full lines and 16 bytes of the next; that partial line
  // and the notice are the 2.
  EXPECT_EQ(text.lines.size(), kMaxHelpBytes / 80 + 2);
  // Compares only the ASCII start of the notice, since its Polish letters are code page 852 bytes.
  EXPECT_EQ(text.lines.back().rfind("... (dalsza", 0), 0u) << text.lines.back();
}

}  // namespace
}  // namespace trevo::viewer
