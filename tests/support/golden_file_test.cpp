// The layouts of the golden files: each gives back exactly the bytes it laid out, whatever the
// strings hold, and refuses output it could not give back, so that a laid-out golden file
// compares the bytes the program wrote.
#include "tests/support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace trevo::testing {
namespace {

struct LayoutCase {
  const char* name;
  GoldenLayout layout;
  std::string bytes;
  std::string laid_out;
};

const LayoutCase kLayoutCases[] = {
    {"JsonKeysEachOnALine", GoldenLayout::kJsonKeyPerLine, "{\"a\":1,\"b\":{\"c\":true}}\n",
     "{\n  \"a\": 1,\n  \"b\": {\n    \"c\": true\n  }\n}\n"},
    {"JsonPlainArrayOnOneLineArrayOfObjectsAnElementALine", GoldenLayout::kJsonKeyPerLine,
     "{\"t\":[4,1,7],\"g\":[{\"k\":\"x\"},{}],\"e\":[]}\n",
     "{\n  \"t\": [4,1,7],\n  \"g\": [\n    {\n      \"k\": \"x\"\n    },\n    {}\n  ],\n  \"e\": "
     "[]\n}\n"},
    // What looks like structure inside a string is text: quotes, backslashes, braces, blanks.
    {"JsonStringsKeptWhole", GoldenLayout::kJsonKeyPerLine,
     "{\"in\":\"a \\\"{b}\\\" c\\\\\",\"n\":\"\\\\\",\"s\":\"x, y: [z]\"}\n",
     "{\n  \"in\": \"a \\\"{b}\\\" c\\\\\",\n  \"n\": \"\\\\\",\n  \"s\": \"x, y: [z]\"\n}\n"},
    // Messages between the lines stay as written, blanks and colons included.
    {"TextBetweenJsonLinesKept", GoldenLayout::kJsonKeyPerLine,
     "$ printf '3\"1' | prog\n{\"a\":1}\n--- stderr\nprog: wiersz 2: „\"” nie numer\n",
     "$ printf '3\"1' | prog\n{\n  \"a\": 1\n}\n--- stderr\nprog: wiersz 2: „\"” nie numer\n"},
    {"ColoursNamed", GoldenLayout::kColourMarkers,
     "\x1b[1m31 51\x1b[0m \x1b[1;32m7\x1b[0m \x1b[31mx\x1b[0m\n",
     "\u27e6bold\u27e731 51\u27e6plain\u27e7 \u27e6bold green\u27e77\u27e6plain\u27e7 "
     "\u27e6red\u27e7x\u27e6plain\u27e7\n"},
    // A code without a name stays a number; an ESC that starts no colour is named alone.
    {"OtherEscapesShown", GoldenLayout::kColourMarkers, "\x1b[38;5;208mo\x1b[m\x1b[2Jz\x1b",
     "\u27e638 5 208\u27e7o\u27e6\u27e7\u27e6ESC\u27e7[2Jz\u27e6ESC\u27e7"},
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class GoldenLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GoldenLayouts, LayOutAndGiveBackTheBytes) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(LaidOut(c.bytes, c.layout), c.laid_out);
  EXPECT_EQ(Unlaid(c.laid_out, c.layout), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenLayouts, ::testing::ValuesIn(kLayoutCases), CaseName());

class GoldenFiles : public ::testing::Test {
 protected:
  // Set, the comparisons would write the file instead.
  GoldenFiles() { ::unsetenv("TREVO_UPDATE_GOLDEN"); }
  void Write(const std::string& text) const { std::ofstream(golden_, std::ios::binary) << text; }
  scratch::TempDir dir_{"golden"};
  std::filesystem::path golden_ = dir_.Path() / "case.out";
};

// A one-byte difference fails and is shown on its line as laid out.
TEST_F(GoldenFiles, ADifferenceFailsAndShowsItsLine) {
  Write(LaidOut("{\"a\":\"x y\"}\n", GoldenLayout::kJsonKeyPerLine));
  EXPECT_TRUE(MatchesGolden("{\"a\":\"x y\"}\n", golden_, GoldenLayout::kJsonKeyPerLine));
  const ::testing::AssertionResult changed =
      MatchesGolden("{\"a\":\"x  y\"}\n", golden_, GoldenLayout::kJsonKeyPerLine);
  ASSERT_FALSE(changed);
  EXPECT_NE(std::string(changed.message()).find("golden:   \"a\": \"x y\""), std::string::npos)
      << changed.message();
}

// Output that a layout could not give back is refused, not compared in a form that hides it.
TEST_F(GoldenFiles, OutputTheLayoutCannotHoldIsRefused) {
  const std::string spaced = "{\"a\": 1}\n";
  Write(spaced);
  EXPECT_FALSE(MatchesGolden(spaced, golden_, GoldenLayout::kJsonKeyPerLine));
  const std::string marked = "\u27e6bold\u27e7 as text\n";
  Write(marked);
  EXPECT_FALSE(MatchesGolden(marked, golden_, GoldenLayout::kColourMarkers));
}

TEST_F(GoldenFiles, AFileInAnotherLayoutIsTakenAnew) {
  Write("{\"a\":1}\n");
  EXPECT_FALSE(MatchesGolden("{\"a\":1}\n", golden_, GoldenLayout::kJsonKeyPerLine));
}

TEST_F(GoldenFiles, AMissingFileFails) {
  EXPECT_FALSE(MatchesGolden("x", golden_));
}

}  // namespace
}  // namespace trevo::testing
