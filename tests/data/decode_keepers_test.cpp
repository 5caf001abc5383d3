// Painted keepers checked against a register of keeper markings in every format of decode:
// the made-up register of keepers/testdata given for the run, the one the user imported, none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "keepers/register_file.h"
#include "keepers/register_store.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace trevo {
namespace {

// Built from the source directory, so the tests find the register whatever directory they run in.
// The expected texts below quote its edition date, 2026-11-15, and its entries; a change to the
// CSV must be carried into them.
const std::string kRegister = std::string(TREVO_SOURCE_DIR) + "/keepers/testdata/vkm-register.csv";

// The user's data folder for one test: nothing imported unless the test stores it.
class DataHome {
 public:
  // The old value is copied into a string before setenv runs, because the pointer getenv gives may
  // not survive a change of the environment.
  DataHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME")) saved_ = data;
    ::setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1);
  }
  // Puts back the old value, or removes the variable if there was none, so that later tests in the
  // process see the environment they started with. This body runs before dir_ is destroyed, so the
  // variable no longer names the directory by then.
  ~DataHome() {
    saved_ ? ::setenv("XDG_DATA_HOME", saved_->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  }
  // Two copies would each restore the same process-wide variable, so there is one owner per
  // change.
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;
  // Resolved at the time of the call from the environment the constructor set, so tests write to
  // the very path that decode will read.
  std::string StorePath() const { return *StoredRegisterPath(); }

 private:
  scratch::TempDir dir_{"data-home"};
  // Empty means the variable was not set at all, which is different from set to an empty string;
  // the destructor needs to tell the two apart.
  std::optional<std::string> saved_;
};

// The painted line goes in as a single operand, blanks included, so the callers can leave standard
// input empty. Naming the register here means the verdict cannot come from an imported one.
DecodeOptions WithRegister(OutputFormat format, std::string line) {
  DecodeOptions options;
  options.format = format;
  options.keepers_file = kRegister;
  options.operands = {std::move(line)};
  return options;
}

struct KeeperCase {
  const char* name;
  const char* line;
  // Also the expected JSON verdict: 0 stands for in_register and agrees both true, 1 for both
  // false. A case that fails for another reason, such as a wrong check digit, would not fit this
  // table.
  int status;
  const char* text;   // the keeper's lines in the text
  const char* brief;  // the keeper's part of the short line
  // The CSV's keeper cells: keeper, name, status, country, register, in register.
  const char* cells;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const KeeperCase& c, std::ostream* os) {
  *os << c.name;
}

// GoogleTest builds a new fixture for each case, so every case starts with its own data folder and
// nothing imported.
class DecodeKeepers : public ::testing::TestWithParam<KeeperCase> {
 protected:
  testing::BundledDataDir data_;
  DataHome home_;
};

// Decodes the same line four times, once per format, and expects the same exit status each time:
// how the answer is written must not change the verdict.
TEST_P(DecodeKeepers, EveryFormatCarriesTheRegistersVerdict) {
  const KeeperCase& c = GetParam();
  const testing::DecodeRun text =
      testing::RunDecodeOn("", WithRegister(OutputFormat::kText, c.line));
  EXPECT_EQ(text.status, c.status);
  EXPECT_NE(text.out.find(c.text), std::string::npos) << text.out;

  const testing::DecodeRun brief =
      testing::RunDecodeOn("", WithRegister(OutputFormat::kShort, c.line));
  EXPECT_EQ(brief.status, c.status);
  // The two blanks before and the line end after pin the keeper's part as the last one on the
  // short line.
  EXPECT_NE(brief.out.find(std::string("  ") + c.brief + "\n"), std::string::npos) << brief.out;
  // Said once, with the keeper: the verdict before it names what the digits deny only.
  EXPECT_EQ(brief.out.find("niezgodne:"), std::string::npos) << brief.out;

  const testing::DecodeRun csv = testing::RunDecodeOn("", WithRegister(OutputFormat::kCsv, c.line));
  EXPECT_EQ(csv.status, c.status);
  const std::vector<std::string> rows = testing::LinesOf(csv.out);
  // A header and one number. The assertion stops the test here, since both rows are indexed below.
  ASSERT_EQ(rows.size(), 2u) << csv.out;
  EXPECT_NE(rows[0].find(",keeper,keeper_name,keeper_status,keeper_country,keeper_register,"
                         "keeper_in_register,"),
            std::string::npos);
  // The commas on both sides make the six cells match whole and side by side. Empty cells count
  // too: PL-XYZQ has no name and no country, hence ",PL-XYZQ,,brak w wykazie,,2026-11-15,false,".
  EXPECT_NE(rows[1].find(std::string(",") + c.cells + ","), std::string::npos) << rows[1];

  const testing::DecodeRun json =
      testing::RunDecodeOn("", WithRegister(OutputFormat::kJson, c.line));
  EXPECT_EQ(json.status, c.status);
  const std::vector<nlohmann::json> lines = testing::ParsedJsonLines(json.out);
  ASSERT_EQ(lines.size(), 1u);
  const nlohmann::json& keeper = lines[0]["marking"]["keeper"];
  EXPECT_EQ(keeper["register"], "2026-11-15");
  // Being listed is not enough: PL-OLDK is listed but revoked, D-BLKD is blocked and D-PKPC is
  // registered for PL, and all three must give false.
  EXPECT_EQ(keeper["in_register"], c.status == 0);
  EXPECT_EQ(lines[0]["marking"]["agrees"], c.status == 0);
}

// In each line digits 3-4 fit the painted country (51 with PL, 80 with D, 54 with CZ), so only the
// register can turn the status to 1. The country cell holds the register's own code, which may
// differ from the painted one: D gives DE and GB gives UK.
INSTANTIATE_TEST_SUITE_P(
    Register, DecodeKeepers,
    ::testing::Values(
        KeeperCase{"Known", "31 51 5300 123-7 PL-PKPC Eaos", 0,
                   " ■ Dysponent: PL-PKPC — Przykładowy Przewoźnik Towarowy S.A., w użyciu "
                   "(wykaz z 2026-11-15)\n",
                   "dysponent PL-PKPC — Przykładowy Przewoźnik Towarowy S.A., w użyciu (wykaz z "
                   "2026-11-15)",
                   "PL-PKPC,Przykładowy Przewoźnik Towarowy S.A.,w użyciu,PL,2026-11-15,true"},
        KeeperCase{"Unknown", "31 51 5300 123-7 PL-XYZQ", 1,
                   " ■ Dysponent: PL-XYZQ (Polska)\n ■ Niezgodne z wykazem: oznaczenia PL-XYZQ "
                   "nie ma w wykazie z 2026-11-15\n",
                   "dysponent niezgodny z wykazem: oznaczenia PL-XYZQ nie ma w wykazie z "
                   "2026-11-15",
                   "PL-XYZQ,,brak w wykazie,,2026-11-15,false"},
        KeeperCase{"Revoked", "31 51 5300 123-7 PL-OLDK", 1,
                   " ■ Niezgodne z wykazem: oznaczenie PL-OLDK jest w wykazie z 2026-11-15 "
                   "wycofane (Dawny Dysponent Sp. z o.o.)\n",
                   "dysponent niezgodny z wykazem: oznaczenie PL-OLDK jest w wykazie z 2026-11-15 "
                   "wycofane (Dawny Dysponent Sp. z o.o.)",
                   "PL-OLDK,Dawny Dysponent Sp. z o.o.,wycofane,PL,2026-11-15,false"},
        KeeperCase{"Blocked", "31 80 5300 123 D-BLKD", 1,
                   " ■ Dysponent: D-BLKD — Gesperrte Wagen GmbH, zablokowane (wykaz z "
                   "2026-11-15)\n",
                   "dysponent niezgodny z wykazem: oznaczenie D-BLKD jest w wykazie z 2026-11-15 "
                   "zablokowane (Gesperrte Wagen GmbH)",
                   "D-BLKD,Gesperrte Wagen GmbH,zablokowane,DE,2026-11-15,false"},
        KeeperCase{"SameMarkUnderTwoCountries", "31 51 5300 123-7 PL-TWIN", 0,
                   " ■ Dysponent: PL-TWIN — Twin Rail Polska Sp. z o.o., w użyciu",
                   "dysponent PL-TWIN — Twin Rail Polska Sp. z o.o., w użyciu (wykaz z 2026-11-15)",
                   "PL-TWIN,Twin Rail Polska Sp. z o.o.,w użyciu,PL,2026-11-15,true"},
        KeeperCase{"RegisteredElsewhere", "31 80 5300 123 D-PKPC", 1,
                   " ■ Niezgodne z wykazem: oznaczenie D-PKPC jest w wykazie z 2026-11-15 "
                   "zarejestrowane dla kraju PL (Przykładowy Przewoźnik Towarowy S.A.), nie dla "
                   "kraju z oznaczenia\n",
                   "dysponent niezgodny z wykazem: oznaczenie D-PKPC jest w wykazie z 2026-11-15 "
                   "zarejestrowane dla kraju PL (Przykładowy Przewoźnik Towarowy S.A.), nie dla "
                   "kraju z oznaczenia",
                   "D-PKPC,Przykładowy Przewoźnik Towarowy S.A.,w użyciu,PL,2026-11-15,false"},
        KeeperCase{"GreatBritainAsTheRegisterWritesIt", "31 70 5300 123 GB-ABCDE", 0,
                   " ■ Dysponent: GB-ABCDE — Alfa Bravo Charlie Delta Echo Ltd, w użyciu",
                   "dysponent GB-ABCDE — Alfa Bravo Charlie Delta Echo Ltd, w użyciu (wykaz z "
                   "2026-11-15)",
                   "GB-ABCDE,Alfa Bravo Charlie Delta Echo Ltd,w użyciu,UK,2026-11-15,true"},
        KeeperCase{"PaintedWithMarks", "31 54 5300 123 CZ-ČDX", 0,
                   " ■ Dysponent: CZ-ČDX — Česká Ukázková Doprava a.s., w użyciu",
                   "dysponent CZ-ČDX — Česká Ukázková Doprava a.s., w użyciu (wykaz z 2026-11-15)",
                   "CZ-ČDX,Česká Ukázková Doprava a.s.,w użyciu,CZ,2026-11-15,true"}),
    testing::CaseName());

// PL-XYZQ is the mark the register denies with status 1 above. With no register the status stays
// 0, and the text must say that only the country was checked.
TEST(DecodeKeepersWithout, ARegisterSaysOnlyWhatWasChecked) {
  const testing::BundledDataDir data;
  const DataHome home;
  DecodeOptions options;
  options.operands = {"31 51 5300 123-7 PL-XYZQ"};
  const testing::DecodeRun text = testing::RunDecodeOn("", options);
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find(" ■ Dysponent: PL-XYZQ (Polska); nie wczytano wykazu oznaczeń "
                          "dysponentów, sprawdzono tylko kraj\n"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Zgodne z cyframi: kraj dysponenta PL-XYZQ (cyfry 3-4)"),
            std::string::npos);
  EXPECT_EQ(text.err, "");
  options.format = OutputFormat::kJson;
  // Copied, not bound by reference into the parsed lines, which are gone at the end of this
  // statement. If there is no output, at(0) throws and the test fails.
  const nlohmann::json keeper =
      testing::ParsedJsonLines(testing::RunDecodeOn("", options).out).at(0)["marking"]["keeper"];
  // Null, not false: "not checked" must stay distinct from "not in the register".
  EXPECT_TRUE(keeper["register"].is_null());
  EXPECT_TRUE(keeper["in_register"].is_null());
  EXPECT_TRUE(keeper["name"].is_null());
}

// A damaged store serves as the probe: reading it leaves a message on standard error, so an empty
// one shows that a line without a keeper never got that far.
TEST(DecodeKeepersWithout, AKeeperReadsNoStoreAtAll) {
  const testing::BundledDataDir data;
  const DataHome home;
  // An ofstream creates no directories, and without them the write below would fail silently and
  // leave no store to find.
  std::filesystem::create_directories(std::filesystem::path(home.StorePath()).parent_path());
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // decode runs.
  std::ofstream(home.StorePath()) << "damaged";
  DecodeOptions options;
  options.operands = {"31 51 5300 123-7 Eaos"};
  const testing::DecodeRun plain = testing::RunDecodeOn("", options);
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  // The same store, once a keeper asks for it: told once, and the keepers go unchecked.
  options.operands = {"31 51 5300 123-7 PL-PKPC", "31 51 5300 123-7 PL-XYZQ"};
  const testing::DecodeRun keepers = testing::RunDecodeOn("", options);
  // A damaged store does not fail the run: even PL-XYZQ passes, as its country fits the digits.
  EXPECT_EQ(keepers.status, 0);
  // Standard error is compared whole, so a second copy of the message for the second keeper would
  // fail here.
  EXPECT_EQ(keepers.err, "trevolankusmirado: zapisany wykaz oznaczeń dysponentów „" +
                             home.StorePath() +
                             "” jest uszkodzony; zaimportuj wykaz ponownie (trevolankusmirado "
                             "keepers import PLIK); dysponentów nie sprawdzono z wykazem\n");
}

// Stores the test register again under an old date, then decodes without naming a register, so
// both the verdicts and the warning must come from the store.
TEST(DecodeKeepersStored, TheImportedRegisterIsUsedAndAnOldOneToldOnce) {
  const testing::BundledDataDir data;
  const DataHome home;
  std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(kRegister, "");
  ASSERT_TRUE(std::holds_alternative<KeeperRegister>(read));
  RegisterEdition edition = std::get<KeeperRegister>(read).Edition();
  // Only the date changes. It lies well over three months back, which is what brings the warning.
  edition.date = "2020-01-15";
  const auto entries = std::get<KeeperRegister>(read).Entries();
  // SaveRegister gives back something that tests true on failure, so false means it was stored.
  ASSERT_FALSE(
      SaveRegister(KeeperRegister(edition, {entries.begin(), entries.end()}), home.StorePath()));
  DecodeOptions options;
  options.format = OutputFormat::kShort;
  options.operands = {"31 51 5300 123-7 PL-PKPC", "31 51 5300 123-7 PL-OLDK"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  // From PL-OLDK, which is revoked; the age warning is no reason for a failing status.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("dysponent PL-PKPC — Przykładowy Przewoźnik Towarowy S.A., w użyciu "
                         "(wykaz z 2020-01-15)\n"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.err,
            "trevolankusmirado: wykaz oznaczeń dysponentów z 2020-01-15 ma ponad trzy miesiące; "
            "nowszy wczyta „trevolankusmirado keepers import PLIK”\n");
}

// The first operand is a keeper in use, so the count must be 2 and not 3, and the places must keep
// their numbers as arguments, 2 and 3.
TEST(DecodeKeepersStored, TheSummaryCountsTheKeepersTheRegisterDenies) {
  const testing::BundledDataDir data;
  const DataHome home;
  DecodeOptions options = WithRegister(OutputFormat::kSummary, "31 51 5300 123-7 PL-PKPC");
  options.operands.emplace_back("31 51 5300 123-7 PL-XYZQ");
  options.operands.emplace_back("31 51 5300 123-7 PL-OLDK");
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find(" ■ Dysponenci niezgodni z wykazem: 2 (argument 2, argument 3)\n"),
            std::string::npos)
      << run.out;
}

// A register named for the run is a demand, unlike the damaged store above, which is only
// reported: the run ends with status 2 and the valid number stays undecoded.
TEST(DecodeKeepersGiven, ThatCannotBeReadStopsTheRunBeforeAnyOutput) {
  const testing::BundledDataDir data;
  const DataHome home;
  DecodeOptions options = WithRegister(OutputFormat::kText, "31 51 5300 123-7 PL-PKPC");
  // A relative name, so the test relies on there being no such file in the working directory.
  options.keepers_file = "brak.xls";
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "trevolankusmirado: --keepers: plik „brak.xls”: No such file or directory\n");
}

}  // namespace
}  // namespace trevo
