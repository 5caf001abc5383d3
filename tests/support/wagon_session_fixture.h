#pragma once
// A headless wagon screen session for the entry tests: a scratch directory with the small
// reference files, scripted keys, and the pages seen at every key wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "shell/context.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo::testing {

struct WagonSession {
  WagonSession() { WriteReferenceFixture(dir); }

  void TypeDigits(std::string_view digits) { terminal.Type(digits); }
  void Run(void (*screen)(Context&)) {
    Context context{console, calendar, runner};
    screen(context);
  }
  const TextPage& Wait(std::size_t i) const { return terminal.Waits().at(i); }
  const TextPage& LastWait() const { return terminal.Waits().back(); }

  ScratchDir dir;
  FakeTerminal terminal;
  Console console{terminal};
  FixedCalendar calendar{CalendarDate{2015, 3, 3, 2}};
  RecordingRunner runner;
};

// Every key whose codes are none of `acting`, ordinary keys first, then the extended keys,
// which count by their scan code alone.
inline std::vector<PcKey> KeysOtherThan(std::initializer_list<int> acting) {
  const auto acts = [&](int code) {
    return std::find(acting.begin(), acting.end(), code) != acting.end();
  };
  std::vector<PcKey> keys;
  for (int code = 1; code < 256; ++code)
    if (!acts(code)) keys.push_back(Char(static_cast<char>(code)));
  for (int scan = 0; scan < 256; ++scan)
    if (!acts(scan)) keys.push_back(PcKey{0, static_cast<std::uint8_t>(scan)});
  return keys;
}

inline std::string TrimmedRow(const TextPage& page, int row) {
  std::string text = page.RowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// How many rows of the work area hold anything, counted from its top; the rest must be blank.
inline int FilledWorkRows(const TextPage& page) {
  int last = 4;
  for (int row = 5; row <= 24; ++row)
    if (!TrimmedRow(page, row).empty()) last = row;
  return last - 4;
}

// Whether two pages look the same on a screen: the same glyphs on the same backgrounds, the
// same colour of every visible glyph, the cursor in the same place. The foreground of a blank
// cannot be seen and is left out.
inline ::testing::AssertionResult LookTheSame(const TextPage& a, const TextPage& b) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const Cell x = a.At(column, row);
      const Cell y = b.At(column, row);
      const bool same = x.ch == y.ch && BackgroundOf(x.attr) == BackgroundOf(y.attr) &&
                        (x.ch == ' ' || ForegroundOf(x.attr) == ForegroundOf(y.attr));
      if (!same)
        return ::testing::AssertionFailure()
               << "column " << column << ", row " << row << " differs";
    }
  }
  if (a.CursorColumn() != b.CursorColumn() || a.CursorRow() != b.CursorRow() ||
      a.CursorVisible() != b.CursorVisible())
    return ::testing::AssertionFailure() << "the cursor differs";
  return ::testing::AssertionSuccess();
}

}  // namespace trevo::testing
