// The keepers command as a user meets it, in a data folder of its own: nothing imported, an
// import, which list is in use, markings found and not, and an import that fails.
#include "keepers/keepers_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace trevo {
namespace {

const std::string kCsv = std::string(TREVO_KEEPERS_TESTDATA) + "/vkm-register.csv";
const std::string kWorkbook = std::string(TREVO_KEEPERS_TESTDATA) + "/vkm-register.xls";
// 2027-01-04 12:00:00 UTC
constexpr std::time_t kNow = 1799064000;

// Gives each test an empty data folder through XDG_DATA_HOME, so that no register of the user
// running the tests is read or overwritten.
class KeepersCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // saved_ stays empty when the variable was not set, which lets TearDown tell "unset it again"
    // from "put the old value back".
    if (const char* data = std::getenv("XDG_DATA_HOME")) saved_ = data;
    ::setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1);
  }
  void TearDown() override {
    saved_ ? ::setenv("XDG_DATA_HOME", saved_->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  }
  // The stored file byte for byte, for comparing before and after; a file that is not there reads
  // as an empty string.
  std::string Stored() const {
    std::ifstream in(dir_.Path() / "trevolankusmirado" / "keepers.tsv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static KeepersAnswer Import(const std::string& file) {
    return RunKeepers({KeepersOptions::Action::kImport, file, {}}, kNow);
  }
  static KeepersAnswer Find(std::vector<std::string> markings) {
    return RunKeepers({KeepersOptions::Action::kFind, "", std::move(markings)}, kNow);
  }
  scratch::TempDir dir_{"keepers"};
  std::optional<std::string> saved_;
};

TEST_F(KeepersCommandTest, WithoutAnImportSaysHowToImport) {
  // Default options mean kShow, so this covers showing and finding with nothing stored.
  for (const KeepersAnswer& answer : {RunKeepers({}, kNow), Find({"PKPC"})}) {
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.out, "");
    // Position 0 means the message starts with this text; the rest of the import hint may change
    // without breaking the test.
    EXPECT_EQ(answer.err.find("trevolankusmirado: nie zaimportowano wykazu oznaczeń dysponentów; "
                              "trevolankusmirado keepers import PLIK zaimportuje"),
              0u)
        << answer.err;
  }
}

TEST_F(KeepersCommandTest, ImportsAndTellsWhichListIsInUse) {
  const KeepersAnswer imported = Import(kWorkbook);
  EXPECT_EQ(imported.status, 0) << imported.err;
  const std::string stored = (dir_.Path() / "trevolankusmirado" / "keepers.tsv").string();
  // 16 rows but 15 markings, since TWIN is listed twice.
  EXPECT_EQ(imported.out,
            "Zaimportowano wykaz oznaczeń dysponentów z 2026-11-15: 15 oznaczeń (16 wpisów), z "
            "pliku „" +
                kWorkbook + "”.\nZapisany w " + stored +
                ".\nŹródło: Agencja Kolejowa Unii Europejskiej (ERA), rejestr oznaczeń "
                "dysponentów pojazdów (VKM)\n");
  // Asked an hour after the import, yet 12:00 is expected below: the time shown has to be the
  // stored stamp, not the time of asking.
  const KeepersAnswer shown = RunKeepers({}, kNow + 3600);
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out,
            "Wykaz oznaczeń dysponentów z 2026-11-15: 15 oznaczeń (16 wpisów)\nPlik: " + kWorkbook +
                "\nZaimportowany: 2027-01-04 12:00 UTC\nŹródło: Agencja Kolejowa Unii "
                "Europejskiej (ERA), rejestr oznaczeń dysponentów pojazdów (VKM)\n");
  // The second import finds the first one stored and has to name it as replaced. Both files carry
  // the same list date, so the date alone would not show which of them is in use.
  const KeepersAnswer again = Import(kCsv);
  EXPECT_EQ(again.status, 0);
  EXPECT_NE(again.out.find("\nZastępuje wykaz oznaczeń dysponentów z 2026-11-15.\n"),
            std::string::npos);
}

TEST_F(KeepersCommandTest, FindsAMarkingAsItIsPaintedOrTyped) {
  ASSERT_EQ(Import(kCsv).status, 0);
  // One argument for each case, so that the status expected belongs to that marking alone.
  struct Case {
    const char* typed;
    const char* out;
    int status;
  };
  // The cases cover lower case, a country prefix, a letter outside ASCII whose unique form is CDX,
  // a marking with two entries told in row order, a revoked one, one without status, and a miss.
  const Case cases[] = {
      {"PKPC",
       "PKPC — Przykładowy Przewoźnik Towarowy S.A.; PL, w użyciu; www.example.pl (wiersz 5)\n", 0},
      {"pl-pkpc",
       "PKPC — Przykładowy Przewoźnik Towarowy S.A.; PL, w użyciu; www.example.pl (wiersz 5)\n", 0},
      {"TWIN",
       "TWIN — Twin Rail Polska Sp. z o.o.; PL, w użyciu (wiersz 11)\n"
       "TWIN — Twin Rail Deutschland GmbH; DE, w użyciu, OTIF (wiersz 12)\n",
       0},
      {"CZ-čdx", "ČDX (CDX) — Česká Ukázková Doprava a.s.; CZ, w użyciu, OTIF (wiersz 13)\n", 0},
      {"OLDK", "OLDK — Dawny Dysponent Sp. z o.o.; PL, wycofane (wiersz 6)\n", 0},
      {"NOST", "NOST — Bez Statusu s.r.o.; SK, bez statusu (wiersz 10)\n", 0},
      {"XYZQ", "XYZQ: nie ma go w wykazie z 2026-11-15\n", 1},
  };
  for (const Case& c : cases) {
    const KeepersAnswer answer = Find({c.typed});
    EXPECT_EQ(answer.out, c.out) << c.typed;
    EXPECT_EQ(answer.status, c.status) << c.typed;
  }
  // A good marking, a malformed one and a miss together: the status has to stay 2 although the
  // miss comes last, and XYZQ still gets its line in out.
  const KeepersAnswer wrong = Find({"PKPC", "PKP1", "XYZQ"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err,
            "trevolankusmirado: „PKP1” nie jest oznaczeniem dysponenta (od 2 do 5 liter, np. PKPC "
            "albo PL-PKPC)\n");
  EXPECT_NE(wrong.out.find("XYZQ: nie ma go"), std::string::npos);
}

TEST_F(KeepersCommandTest, AFailedImportKeepsTheRegisterInUse) {
  ASSERT_EQ(Import(kCsv).status, 0);
  const std::string before = Stored();
  const std::filesystem::path bad = dir_.Path() / "broken.csv";
  // Row 2 is valid and row 3 has a unique form of 7 letters, so the import fails after it has
  // already read a good entry. Nothing of that entry may reach the stored register.
  std::ofstream(bad) << "VKM,UNIQUE,Name,Country,Status\nAB,AB,X,PL,In use\nAB,ABCDEFG,X,PL,\n";
  const KeepersAnswer answer = Import(bad.string());
  EXPECT_EQ(answer.status, 4);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "trevolankusmirado: plik „" + bad.string() +
                            "”, wiersz 3: oznaczenie „ABCDEFG” w kolumnie UNIQUE nie jest 1 do 5 "
                            "liter łacińskich; nic nie zaimportowano\n");
  // Equal bytes show that the failed import wrote nothing to the stored file, and the call after
  // it that the register still loads.
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(RunKeepers({}, kNow).status, 0);
}

}  // namespace
}  // namespace trevo
