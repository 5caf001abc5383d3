// The register kept between runs: stored and read back entry for entry, a damaged store
// refused, and a replacement that is whole or none.
#include "keepers/register_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "keepers/register_file.h"
#include "tests/support/temp_dir.h"

namespace trevo {
namespace {

// The register the tests start from, read from a CSV in the test data with a fixed import time. A
// function that returns a value can't use ASSERT, so a failed read is recorded here and std::get
// then throws, which ends the test.
KeeperRegister Fixture() {
  std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(
      std::string(TREVO_KEEPERS_TESTDATA) + "/vkm-register.csv", "2027-01-04T12:00:00Z");
  EXPECT_TRUE(std::holds_alternative<KeeperRegister>(read));
  return std::get<KeeperRegister>(std::move(read));
}

std::string FileText(const std::filesystem::path& path) {
  // Read as binary, so that the comparison with StoredText is byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectSameRegister(const KeeperRegister& a, const KeeperRegister& b) {
  EXPECT_EQ(a.Edition().date, b.Edition().date);
  EXPECT_EQ(a.Edition().source, b.Edition().source);
  EXPECT_EQ(a.Edition().imported, b.Edition().imported);
  EXPECT_EQ(a.Edition().acknowledgement, b.Edition().acknowledgement);
  // Stops this helper when the sizes differ, since the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(a.Entries().size(), b.Entries().size());
  for (std::size_t i = 0; i < a.Entries().size(); ++i) {
    const KeeperEntry& x = a.Entries()[i];
    const KeeperEntry& y = b.Entries()[i];
    // Adds the entry's marking to the message of a comparison that fails below.
    SCOPED_TRACE(x.unique);
    EXPECT_EQ(x.unique, y.unique);
    EXPECT_EQ(x.painted, y.painted);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.country, y.country);
    EXPECT_EQ(x.status, y.status);
    EXPECT_EQ(x.status_written, y.status_written);
    EXPECT_EQ(x.web, y.web);
    EXPECT_EQ(x.otif, y.otif);
    EXPECT_EQ(x.row, y.row);
  }
}

// The round trip runs in memory; the path given to the parser would show up in a failure message
// and nowhere else.
TEST(RegisterStore, GivesBackWhatWasStored) {
  const KeeperRegister stored = Fixture();
  std::variant<KeeperRegister, RegisterFailure> back =
      RegisterFromStoredText(StoredText(stored), "keepers.tsv");
  ASSERT_TRUE(std::holds_alternative<KeeperRegister>(back));
  ExpectSameRegister(stored, std::get<KeeperRegister>(back));
}

// A file's name may hold what the store separates its fields and lines with.
TEST(RegisterStore, KeepsASourceNameWithTabsAndLineEnds) {
  const KeeperRegister fixture = Fixture();
  RegisterEdition edition = fixture.Edition();
  // Holds a tab, a line end and a backslash. The backslash stands before a `d`: stored without
  // doubling, it would be dropped on reading and `c\d` would come back as `cd`.
  edition.source = "/tmp/a\tb\nc\\d.xls";
  const KeeperRegister stored(edition, {fixture.Entries().begin(), fixture.Entries().end()});
  std::variant<KeeperRegister, RegisterFailure> back =
      RegisterFromStoredText(StoredText(stored), "keepers.tsv");
  ASSERT_TRUE(std::holds_alternative<KeeperRegister>(back));
  EXPECT_EQ(std::get<KeeperRegister>(back).Edition().source, edition.source);
}

TEST(RegisterStore, RefusesADamagedStore) {
  const std::string text = StoredText(Fixture());
  // The text ends with a line end, so the search starts one character before it and finds the end
  // of the line before the last; one further on is where the last entry begins.
  const std::size_t last_line = text.rfind('\n', text.size() - 2) + 1;
  // The two cases that add a line put it in place of the last entry, so the stored count still
  // fits and the refusal has to come from the line itself. The one with the unknown status has all
  // nine fields, which leaves the status as its sole fault.
  const std::string damaged[] = {
      text.substr(0, text.size() - 1),                                // cut inside a line
      text.substr(0, last_line),                                      // an entry less
      "x" + text,                                                     // not our first line
      text.substr(0, last_line) + "AB\tAB\tPL\tlost\t\t0\t1\tX\t\n",  // an unknown status
      text.substr(0, last_line) + "AB\tAB\tPL\tin_use\n",             // fields missing
      "",
  };
  // The start of the text is printed on failure to show which case it was.
  for (const std::string& bytes : damaged) {
    const std::variant<KeeperRegister, RegisterFailure> back =
        RegisterFromStoredText(bytes, "/s/keepers.tsv");
    ASSERT_TRUE(std::holds_alternative<RegisterFailure>(back)) << bytes.substr(0, 40);
    EXPECT_EQ(std::get<RegisterFailure>(back).message,
              "zapisany wykaz oznaczeń dysponentów „/s/keepers.tsv” jest uszkodzony; zaimportuj "
              "wykaz ponownie (trevolankusmirado keepers import PLIK)");
  }
}

TEST(RegisterStore, MakesItsFoldersAndReplacesTheOldRegisterWhole) {
  const scratch::TempDir dir("keepers");
  // Two folders below the temporary one, so the first save has to make both.
  const std::filesystem::path path = dir.Path() / "share" / "trevolankusmirado" / "keepers.tsv";
  const KeeperRegister fixture = Fixture();
  // An empty optional is success here, hence ASSERT_FALSE.
  ASSERT_FALSE(SaveRegister(fixture, path.string()));
  RegisterEdition edition = fixture.Edition();
  edition.date = "2026-12-15";
  // Cut to three entries: if the old file were written over in place, the rest of its longer text
  // would show in the comparison below.
  const KeeperRegister newer(edition, {fixture.Entries().begin(), fixture.Entries().begin() + 3});
  ASSERT_FALSE(SaveRegister(newer, path.string()));
  EXPECT_EQ(FileText(path), StoredText(newer));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()),
                          std::filesystem::directory_iterator()),
            1);
  std::variant<KeeperRegister, StoredRegisterFailure> loaded = LoadRegister(path.string());
  ASSERT_TRUE(std::holds_alternative<KeeperRegister>(loaded));
  EXPECT_EQ(std::get<KeeperRegister>(loaded).Edition().date, "2026-12-15");
}

// A disk that fills half-way through: the file size limit fails the write, for root too.
TEST(RegisterStore, AFailedSaveLeavesTheOldRegister) {
  const scratch::TempDir dir("keepers");
  const std::filesystem::path path = dir.Path() / "keepers.tsv";
  const KeeperRegister fixture = Fixture();
  ASSERT_FALSE(SaveRegister(fixture, path.string()));
  // The old limits are kept for restoring; the test lowers the soft limit alone, which a process
  // may raise again up to the hard one.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. Ignored, it lets write fail with EFBIG, which is the
  // error the test is after.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Less than the stored text needs: a write can fill the file up to 256 bytes, and the next one
  // fails, so the temporary file is left partly written for SaveRegister to remove.
  small.rlim_cur = 256;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<RegisterFailure> failure = SaveRegister(fixture, path.string());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler are put back before the assertions, because a failed ASSERT leaves the test
  // at once and would keep them in force for later tests.
  std::signal(SIGXFSZ, old_handler);
  ASSERT_TRUE(failure);
  // Found at position 0 means that the message begins with this text.
  EXPECT_EQ(
      failure->message.find("nie można zapisać wykazu oznaczeń dysponentów w „" + path.string() +
                            "”: File too large; wykaz zaimportowany "
                            "wcześniej jest nadal w użyciu"),
      0u)
      << failure->message;
  EXPECT_EQ(FileText(path), StoredText(fixture));
  // The single file left is the register, so the partly written one is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(RegisterStore, TellsAnAbsentStoreFromAnUnreadableOne) {
  const scratch::TempDir dir("keepers");
  // The folder exists but holds no such file, which gives ENOENT.
  const auto absent = LoadRegister((dir.Path() / "keepers.tsv").string());
  ASSERT_TRUE(std::holds_alternative<StoredRegisterFailure>(absent));
  EXPECT_TRUE(std::get<StoredRegisterFailure>(absent).absent);
  // The folder itself as the path: it exists, so the failure must not be taken for a register that
  // was not imported yet.
  const auto folder = LoadRegister(dir.Path().string());
  ASSERT_TRUE(std::holds_alternative<StoredRegisterFailure>(folder));
  EXPECT_FALSE(std::get<StoredRegisterFailure>(folder).absent);
}

TEST(RegisterStore, LivesInTheUsersDataFolder) {
  struct Case {
    const char* data_home;  // nullptr: not set
    const char* home;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/trevolankusmirado/keepers.tsv"},
      {nullptr, "/home/u", "/home/u/.local/share/trevolankusmirado/keepers.tsv"},
      {"", "/home/u", "/home/u/.local/share/trevolankusmirado/keepers.tsv"},
      // A relative folder means nothing that stays put.
      {"data", "/home/u", "/home/u/.local/share/trevolankusmirado/keepers.tsv"},
      {nullptr, nullptr, std::nullopt},
  };
  // Copied into strings, since setenv and unsetenv may invalidate what getenv returned.
  const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  const char* saved_data = std::getenv("XDG_DATA_HOME");
  // An optional keeps an unset variable apart from an empty one, so that it can be unset again at
  // the end.
  const std::optional<std::string> saved_data_home =
      saved_data ? std::optional<std::string>(saved_data) : std::nullopt;
  // The environment belongs to the whole process. The check in the loop is an EXPECT, so the lines
  // that restore it are reached even when a case fails.
  for (const Case& c : cases) {
    c.data_home ? ::setenv("XDG_DATA_HOME", c.data_home, 1) : ::unsetenv("XDG_DATA_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(StoredRegisterPath(), c.path) << (c.data_home ? c.data_home : "(unset)");
  }
  ::setenv("HOME", saved_home.c_str(), 1);
  saved_data_home ? ::setenv("XDG_DATA_HOME", saved_data_home->c_str(), 1)
                  : ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace trevo
