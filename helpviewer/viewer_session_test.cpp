/*
 * Runs the whole viewer on a scripted terminal, which hands out the listed keys and keeps the page
 * shown at each wait. The tests then compare the exit code, the number of waits and single rows of
 * those pages. File names are relative, so they count on the scratch directory being the current
 * one.
 */
#include "helpviewer/viewer_session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "console/cp852.h"
#include "console/data_files.h"
#include "tests/support/fake_terminal.h"
#include "tests/support/scratch_dir.h"

namespace trevo::viewer {
namespace {

using trevo::testing::FakeTerminal;
using trevo::testing::kEsc;

constexpr PcKey kPageDown{0, 81};
constexpr PcKey kEnd{0, 79};

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(RunViewer, PagesThroughTheFileUntilEsc) {
  testing::ScratchDir dir;
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "wiersz " + std::to_string(i) + "\r\n";
  dir.WriteFile("c_samo.txt", text);
  FakeTerminal terminal{kPageDown, {'x', 0}, kEnd, kEsc};

  EXPECT_EQ(RunViewer(terminal, "c_samo.txt"), kExitShown);

  // Fatal on a mismatch, because the lines below index the waits.
  ASSERT_EQ(terminal.Waits().size(), 4u);
  EXPECT_EQ(Trimmed(terminal.Waits()[0].RowText(2)), "wiersz 1");
  EXPECT_EQ(Trimmed(terminal.Waits()[1].RowText(2)), "wiersz 18");  // last page kept full
  EXPECT_EQ(terminal.Waits()[2], terminal.Waits()[1]);  // an unknown key changes nothing
  EXPECT_EQ(Trimmed(terminal.Waits()[3].RowText(24)), "wiersz 40");
  EXPECT_EQ(terminal.Overruns(), 0);
}

TEST(RunViewer, AFileThatCannotBeReadIsToldAndEndsWithFailure) {
  testing::ScratchDir dir;
  // The pager ignores this key, but the failure page must end on it.
  FakeTerminal terminal{{'x', 0}};
  EXPECT_EQ(RunViewer(terminal, "brak.txt"), kExitUnreadable);
  ASSERT_EQ(terminal.Waits().size(), 1u);
  EXPECT_EQ(Trimmed(terminal.Waits()[0].RowText(3)), "  Nie ma takiego pliku pomocy.");
  EXPECT_EQ(terminal.Overruns(), 0);
}

// An absent name and an empty one must give the same page and exit code.
TEST(RunViewer, NoFileNameIsToldAndEndsWithFailure) {
  for (const std::optional<std::string_view> name :
       {std::optional<std::string_view>{}, std::optional<std::string_view>{""}}) {
    FakeTerminal terminal{kEsc};
    EXPECT_EQ(RunViewer(terminal, name), kExitNoFileName);
    ASSERT_EQ(terminal.Waits().size(), 1u);
    EXPECT_EQ(Trimmed(terminal.Waits()[0].RowText(3)), "  Nie podano nazwy pliku pomocy.");
  }
}

// Sentences of plain ASCII have the same bytes in code page 852, so an ordinary literal serves for
// them; those with Polish letters need the _cp852 one.
TEST(FailureMessage, NamesTheCommonReasons) {
  EXPECT_EQ(FailureMessage(ENOENT), "Nie ma takiego pliku pomocy.");
  EXPECT_EQ(FailureMessage(EACCES), "Brak dostępu do pliku pomocy."_cp852.view());
  EXPECT_EQ(FailureMessage(EISDIR), "To jest katalog, a nie plik pomocy.");
  for (const int no_file : {kNotARegularFile, ENXIO})
    EXPECT_EQ(FailureMessage(no_file),
              "To nie jest zwykły plik, tylko urządzenie lub potok."_cp852.view());
  EXPECT_EQ(FailureMessage(EIO), "Nie można odczytać pliku pomocy."_cp852.view());
}

}  // namespace
}  // namespace trevo::viewer
