/*
 * Checks ScreensFailureMessage against whole expected sentences, one table row per failure. The
 * rows cover each data lookup segment, both help folder steps and the terminal, which must give an
 * empty string. The system reasons are written out in English, so the test depends on the language
 * strerror answers in.
 */
#include "app/screens_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace trevo {
namespace {

struct Case {
  RuntimeErrorReport report;
  const char* told;
};

TEST(ScreensFailureMessage, NamesTheFileAndTheReasonAsDecodeDoes) {
  // In the first row kFileNotFound prints as 002, kReferenceLookup as 0003 and kOpenFileStep as
  // 0020, giving "002 at 0003:0020". Directory rows leave the file name empty, so their path stops
  // at the folder.
  const Case cases[] = {
      {{kFileNotFound,
        {places::kReferenceLookup, places::kOpenFileStep},
        ENOENT,
        FileStep::kOpenFile,
        "zarz.txt"},
       "nie można otworzyć pliku danych /dane/bazy/zarz.txt: No such file or directory "
       "(Runtime error 002 at 0003:0020)"},
      {{kPathNotFound,
        {places::kReferenceLookup, places::kOpenDirectoryStep},
        ENOENT,
        FileStep::kOpenDirectory,
        ""},
       "nie można otworzyć katalogu danych /dane/bazy: No such file or directory "
       "(Runtime error 003 at 0003:0010)"},
      {{kDiskReadError,
        {places::kSeriesSheet, places::kReadStep},
        EIO,
        FileStep::kRead,
        "ser_5e.txt"},
       "nie można odczytać pliku danych /dane/bazy/ser_5e.txt: Input/output error "
       "(Runtime error 100 at 0005:0030)"},
      {{kAccessDenied,
        {places::kPairLookup, places::kOpenFileStep},
        EACCES,
        FileStep::kOpenFile,
        "pr_og_p.txt"},
       "nie można otworzyć pliku danych /dane/bazy/pr_og_p.txt: Permission denied "
       "(Runtime error 005 at 0004:0020)"},
      {{kAccessDenied, places::kHelpOpenDirectory, EACCES, FileStep::kOpenDirectory, ""},
       "nie można otworzyć katalogu pomocy /dane/pomoc: Permission denied "
       "(Runtime error 005 at 0002:0010)"},
      {{kDiskReadError, places::kHelpCloseDirectory, EIO, FileStep::kClose, ""},
       "nie można zamknąć katalogu pomocy /dane/pomoc: Input/output error "
       "(Runtime error 100 at 0002:0050)"},
      // The terminal's own failure is its report line with the reason.
      {{kDiskWriteError, places::kTerminalWrite, ENOSPC, FileStep::kWrite, ""}, ""},
  };
  // The prefix carries its closing "/", since the message appends the folder name directly:
  // "/dane/" gives "/dane/pomoc". EXPECT_EQ lets the remaining rows run after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(ScreensFailureMessage(c.report, "/dane/"), c.told);
}

}  // namespace
}  // namespace trevo
