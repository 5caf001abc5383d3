/*
 * Feeds ReadDigitKey from a queue of keys and checks what it changes: the entry state, the digit
 * slots, and the page with its cursor and colours. Each case starts as if three digits were typed,
 * so a digit must land in slot 4 and at column 25. Keys that are not accepted have to be dropped
 * without a trace before the last one is acted on.
 */
#include "entry/digit_entry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/wagon_session_fixture.h"

namespace trevo {
namespace {

using testing::Char;
using testing::FakeTerminal;

struct KeyCase {
  const char* name;
  std::vector<PcKey> keys;
  char last_key;
  // True for a digit; the other accepted keys must leave the slot, the cell and the cursor alone.
  bool echoed;
};
// Test names and failures show the case by its name.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

// Ordinary and extended keys alike: only Backspace, Esc, the help key and the digits count.
std::vector<PcKey> EveryOtherKeyThen(PcKey last) {
  std::vector<PcKey> keys = testing::KeysOtherThan(
      {kBackspaceKey, kEscKey, kHelpKey, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
  // The accepted key goes last, so a key taken too early shows up as a wrong LastKey and as keys
  // left in the queue.
  keys.push_back(last);
  return keys;
}

class ReadDigitKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ReadDigitKeyTest, AcceptsOnlyTheEntryKeys) {
  const KeyCase& c = GetParam();
  FakeTerminal terminal;
  for (const PcKey key : c.keys) terminal.Push(key);
  Console console(terminal);
  console.MoveCursor(25, 3);
  DigitSlots slots;
  slots.Store(4, '7');  // an erased digit that a new one must overwrite
  // Count 3 sends the next digit to slot 4, and Column agrees with the cursor set above.
  EntryState state{0, 3, 25};

  ReadDigitKey(console, state, slots);

  EXPECT_EQ(state.LastKey, c.last_key);
  EXPECT_EQ(terminal.KeysLeft(), 0u) << "every key before the accepted one is read and dropped";
  EXPECT_EQ(state.Count, 3);
  EXPECT_EQ(state.Column, 25);
  const Cell echo = console.Page().At(25, 3);
  // A digit sets the blue page colours again after its echo; the other accepted keys return before
  // that and leave white on black.
  if (c.echoed) {
    EXPECT_EQ(slots.Slot(4), c.last_key);
    EXPECT_EQ(echo, (Cell{static_cast<std::uint8_t>(c.last_key), MakeAttribute(kWhite, kBlack)}));
    EXPECT_EQ(console.CursorColumn(), 26);
    EXPECT_EQ(console.Page().Attribute(), MakeAttribute(kLightGray, kBlue));
  } else {
    EXPECT_EQ(slots.Slot(4), '7');
    EXPECT_EQ(echo, Cell{});
    EXPECT_EQ(console.CursorColumn(), 25);
    EXPECT_EQ(console.Page().Attribute(), MakeAttribute(kWhite, kBlack));
  }
}

// Slash and colon are the characters just before 0 and just after 9, so they test both edges of
// the digit range.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadDigitKeyTest,
    ::testing::Values(KeyCase{"Digit", {Char('4')}, '4', true},
                      KeyCase{"AltBIsZero", {testing::kAltB}, '0', true},
                      KeyCase{"AltMIsTwo", {testing::kAltM}, '2', true},
                      KeyCase{"F1", {testing::kF1}, kHelpKey, false},
                      KeyCase{"Semicolon", {Char(';')}, kHelpKey, false},
                      KeyCase{"Backspace", {testing::kBackspace}, kBackspaceKey, false},
                      KeyCase{"Esc", {testing::kEsc}, kEscKey, false},
                      KeyCase{"IgnoredKeysFirst",
                              {Char('a'), testing::kEnter, testing::kUp, testing::kDown,
                               PcKey{3, 0}, Char('/'), Char(':'), Char('9')},
                              '9',
                              true},
                      KeyCase{"EveryOtherKeyFirst", EveryOtherKeyThen(Char('9')), '9', true}),
    testing::CaseName());

}  // namespace
}  // namespace trevo
