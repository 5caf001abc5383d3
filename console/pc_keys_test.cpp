/*
 * Checks the names that googletest prints for keys and the codes behind the named keys. The
 * expected codes are written as plain numbers, so a changed constant in the header fails here
 * instead of changing both sides.
 */
#include "console/pc_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace trevo {
namespace {

TEST(PcKeys, FailuresNameTheKey) {
  const std::pair<PcKey, std::string> cases[] = {
      {PcKey{0, 48}, "Alt+B"},     {PcKey{0, 16}, "Alt+Q"},      {PcKey{0, 44}, "Alt+Z"},
      {PcKey{0, 120}, "Alt+1"},    {PcKey{0, 129}, "Alt+0"},     {PcKey{0, 59}, "F1"},
      {PcKey{0, 68}, "F10"},       {PcKey{0, 133}, "F11"},       {PcKey{0, 134}, "F12"},
      {PcKey{0, 72}, "Up"},        {PcKey{0, 80}, "Down"},       {PcKey{0, 81}, "PgDn"},
      {PcKey{0, 200}, "scan 200"}, {PcKey{13, 0}, "Enter"},      {PcKey{27, 0}, "Esc"},
      {PcKey{8, 0}, "Backspace"},  {PcKey{3, 0}, "Ctrl+C"},      {PcKey{'5', 0}, "'5'"},
      {PcKey{' ', 0}, "Space"},    {PcKey{0xA5, 0}, "code 165"}, {PcKey{7, 9}, "{code 7, scan 9}"},
  };
  // PrintToString finds PrintTo by argument-dependent lookup, so the text compared is the one a
  // failed EXPECT_EQ shows for the key.
  for (const auto& [key, name] : cases) EXPECT_EQ(::testing::PrintToString(key), name);
}

// The named keys are the PC keyboard's, whatever a table elsewhere calls them.
TEST(PcKeys, NamedKeysHaveTheKeyboardsCodes) {
  EXPECT_EQ(keys::kAltB, (PcKey{0, 48}));
  EXPECT_EQ(keys::kAltN, (PcKey{0, 49}));
  EXPECT_EQ(keys::kAltM, (PcKey{0, 50}));
  EXPECT_EQ(keys::Function(10), (PcKey{0, 68}));
  // F11 and F12 do not follow on from F10's 68: 133 + 12 - 11 gives 134.
  EXPECT_EQ(keys::Function(12), (PcKey{0, 134}));
  EXPECT_EQ(AltScanCode('m'), AltScanCode('M'));
  EXPECT_EQ(AltScanCode('-'), std::nullopt);
}

}  // namespace
}  // namespace trevo
