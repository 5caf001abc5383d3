#pragma once
// A console on a blue page with the cursor at column 1 of row 5, as the wagon screens hand it
// to a lookup or a series sheet, in a scratch directory of its own.
#include <gtest/gtest.h>

#include "console/console.h"
#include "entry/console_sink.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scratch_dir.h"

namespace trevo::testing {

class WorkAreaFixture : public ::testing::Test {
 protected:
  WorkAreaFixture();

  // Back at column 1 of row 5; the screens write their next item from there.
  void StartAtFirstRow();
  // What the screens rely on after a call: the cursor at column 1 below the printed rows with
  // nothing after it, LightGray on the untouched blue, the same current directory, no
  // descriptor left open.
  void ExpectCleanReturn(int rows_printed);

  static constexpr int kFirstRow = kFirstWorkRow;
  ScratchDir dir_;
  FakeTerminal terminal_;
  Console console_;
  ConsoleSink sink_{console_};
  int free_fd_before_;
};

// The lowest free descriptor: the same before and after a call that closed all it opened.
int LowestFreeDescriptor();

}  // namespace trevo::testing
