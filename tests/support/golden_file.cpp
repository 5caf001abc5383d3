/*
 * Compares output with a stored file byte for byte, or rewrites that file when the environment
 * asks for it, and turns a page into text fit for such a comparison. A mismatch is reported as the
 * first differing line of both sides.
 */
#include "tests/support/golden_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace trevo::testing {

namespace {

std::string HexByte(std::uint8_t byte) {
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02X", byte);
  return hex;
}

// Where the first difference lies, so that a failure points at it in a long file.
std::string FirstDifference(std::string_view actual, std::string_view expected) {
  std::size_t line = 1;
  std::size_t at = 0;
  // Stops at the shorter text's end when one is a prefix of the other, so the offset is valid in
  // both.
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
    if (actual[at] == '\n') ++line;
    ++at;
  }
  const auto LineAt = [](std::string_view text, std::size_t from) {
    // The search starts one before the difference, so a line end at that very place closes the
    // line instead of opening the next. For "ab\ncd" against "ab\ncx" the difference is at 4, the
    // line end is found at 2, and the lines shown are "cd" and "cx".
    const std::size_t start = text.rfind('\n', from == 0 ? 0 : from - 1);
    const std::size_t begin = start == std::string_view::npos || from == 0 ? 0 : start + 1;
    // Without a further line end the count is still larger than what is left, and substr cuts it
    // to the end of the text.
    return std::string(text.substr(begin, text.find('\n', begin) - begin));
  };
  return "first difference in line " + std::to_string(line) +
         ":\n  golden: " + LineAt(expected, at) + "\n  now:    " + LineAt(actual, at);
}

}  // namespace

::testing::AssertionResult MatchesGolden(std::string_view actual,
                                         const std::filesystem::path& golden) {
  const char* update = std::getenv("TREVO_UPDATE_GOLDEN");
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream out(golden, std::ios::binary);
    out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
    // A file that did not open leaves the stream failed, so this catches that as well.
    if (!out) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(golden, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << golden;
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << golden.filename() << " differs; " << FirstDifference(actual, expected);
}

std::string PageGoldenText(const TextPage& page) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d |", row);
    out += number;
    out += page.RowText(row);
    out += "|\n   ";
    int column = 1;
    while (column <= kColumns) {
      const std::uint8_t attr = page.At(column, row).attr;
      // The first cell always counts, so the column moves on by at least one and the runs of a row
      // add up to kColumns.
      int run = 1;
      while (column + run <= kColumns && page.At(column + run, row).attr == attr) ++run;
      out += ' ' + HexByte(attr) + '*' + std::to_string(run);
      column += run;
    }
    out += '\n';
  }
  out += "cursor " + std::to_string(page.CursorColumn()) + "," + std::to_string(page.CursorRow()) +
         (page.CursorVisible() ? " shown" : " hidden") + ", attr " + HexByte(page.Attribute()) +
         "\n";
  return out;
}

}  // namespace trevo::testing
