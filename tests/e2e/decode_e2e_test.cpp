// The decode command as a user runs it: through the installed program, from a shell, in
// pipes and with arguments, from a folder of the user's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cp852_utf8.h"
#include "console/utf8.h"
#include "tests/e2e/pty_session.h"
#include "tests/e2e/shell_run.h"
#include "tests/e2e/temp_dir.h"
#include "tests/support/tool_on_path.h"

namespace trevo::e2e {
namespace {

namespace fs = std::filesystem;

// One installation for all the tests, and a folder of the user's own to call it from.
class InstalledDecode : public ::testing::Test {
 protected:
  // The installation is made once, before the first test of the suite, and launcher_ points into
  // the folder that prefix_ owns, so that folder has to live until the last test has run.
  static void SetUpTestSuite() {
    prefix_ = new TempDir("decode-install");
    launcher_ = InstallInto(prefix_->Path());
  }
  // The pointer is cleared after the delete, so a suite that is set up again starts from null and
  // not from a folder that is gone.
  static void TearDownTestSuite() {
    delete prefix_;
    prefix_ = nullptr;
  }

  // `command` with "LAUNCHER" standing for the installed program, run by sh in the user's
  // folder.
  ShellRun Run(const std::string& command) const {
    // The working folder is user_, so a relative file name in a command, such as lista.txt, is one
    // that the test wrote there.
    return RunInShell(WithPath(command, "LAUNCHER", launcher_), user_.Path());
  }

  // A pointer, because a static TempDir object would be made before main, ahead of SetUpTestSuite
  // and even in runs that select none of these tests.
  static TempDir* prefix_;
  static fs::path launcher_;
  // Not static: GoogleTest builds a new fixture object for each test, so the files one test leaves
  // here are not seen by the next.
  TempDir user_{"decode-user"};
};

TempDir* InstalledDecode::prefix_ = nullptr;
fs::path InstalledDecode::launcher_;

// The first lines given for 31 51 5300 123-7, whatever separators or letters it was typed with.
// Tests compare it with starts_with, so the check digit's line and what follows are checked apart.
constexpr const char* kRightNumberText =
    "31 51 530 0 123 - 7\n"
    " ■ System wymiany: na wózkach; TEN i/lub COTIF; rozstaw stały\n"
    " ■ Zarząd: Polska; dawniej zarząd PKP\n";

TEST_F(InstalledDecode, FromAPipe) {
  // One input with the awkward line forms together: a comment, a CRLF ending, a blank line, and a
  // last line with no newline, which must still be decoded. The comment and the blank line give no
  // error and no block of their own.
  const ShellRun run =
      Run("printf '# skład\\n31 51 5300 123-7\\r\\n\\n92 51 0042 037-9' | LAUNCHER decode");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.out.starts_with(kRightNumberText)) << run.out;
  // The two newlines before the second number are the end of the first block and one empty line
  // between blocks.
  EXPECT_NE(run.out.find("\n\n92 51 0042 037 - 9\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << "colours into a pipe";
}

TEST_F(InstalledDecode, FromArgumentsWithAWrongCheckDigit) {
  // The first number is right, so the status 1 comes from the second one alone: one wrong number
  // is enough for it.
  const ShellRun run = Run("LAUNCHER decode 31-51-5300-123-7 218124012173");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(run.out.starts_with(kRightNumberText)) << run.out;
  // For 21812401217 the digits doubled from the left, with tens and units added, sum to
  // 4+1+7+1+4+4+0+1+4+1+5 = 32, so the check digit is 8 and not 3. With digit 7 changed from 0 to
  // 7 the sum is 37, and the 3 as written fits; hence the two proposals.
  EXPECT_NE(
      run.out.find(
          " jest niepoprawna(8)\n ■ Może chodziło o:\n     21 81 240 1 217 - 8  cyfra 12: 3 → 8 "
          "(tylko cyfra samokontroli) (nie wszystkie grupy są w bazie)\n     21 81 247 1 217 - 3  "
          "cyfra 7: 0 → 7; Hbbills, wagon kryty specjalny\n"),
      std::string::npos)
      << run.out;
}

TEST_F(InstalledDecode, JsonLines) {
  // The "-" is itself argument 1 and stands for standard input, so the number after it is argument
  // 2. Objects from a list carry "line", those from the command line "argument".
  const ShellRun run =
      Run("printf '315153001237\\nabc\\n' | LAUNCHER decode --json - 50-80-36-81-040");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "trevolankusmirado: (standardowe wejście):2: „abc” to ani część numeru, ani znak obok "
            "niego (RIV, "
            "TEN, PPV, PPW, PGW, RIC albo kod państwa), ani oznaczenie dysponenta (kod kraju i "
            "dysponent, np. PL-PKPC), ani oznaczenie literowe (np. Eaos)\n");
  std::istringstream lines(run.out);
  std::vector<nlohmann::json> objects;
  // A line that is not one whole JSON value makes parse throw, which fails the test, so this loop
  // also checks that each object keeps to its own line.
  for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(objects.size(), 3u) << run.out;
  EXPECT_EQ(objects[0]["line"], 1);
  EXPECT_EQ(objects[0]["groups"][1]["lines"][0]["meaning"], "Polska; dawniej zarząd PKP");
  // The unreadable line is reported twice, in words on standard error and as an object in its
  // place among the results, so a reader of the JSON can match objects to input lines.
  EXPECT_EQ(objects[1]["error"]["fault"], "word");
  EXPECT_EQ(objects[2]["argument"], 2);
  EXPECT_EQ(objects[2]["kind"], "passenger");
  // Only eleven digits were given, so there is nothing to compare: "given" is null and the
  // computed digit is 8, as the sum is 32.
  EXPECT_EQ(objects[2]["check_digit"]["computed"], 8);
  EXPECT_TRUE(objects[2]["check_digit"]["given"].is_null());
}

// Splits the output at newlines and parses each piece. An empty line would throw, so the size of
// the result is the number of lines written.
std::vector<nlohmann::json> JsonObjects(const std::string& out) {
  std::istringstream lines(out);
  std::vector<nlohmann::json> objects;
  for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
  return objects;
}

// What a wagon's side says, as one argument: the letters and the keeper explained beside the
// digits and checked against them.
TEST_F(InstalledDecode, PaintedLine) {
  // The quotes make the whole marking one argument; without them the shell would pass each word
  // separately.
  const ShellRun run = Run("LAUNCHER decode '31 RIV 51 PL-PKPC 5300 123-7 Eaos-x'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with(kRightNumberText)) << run.out;
  EXPECT_NE(run.out.find(" ■ Oznaczenie literowe: Eaos-x\n     E: węglarka zwykła"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("     -x: znaczenie krajowe (ustala państwo)\n"), std::string::npos)
      << run.out;
  // With no list of keepers loaded only the country can be checked. That is said in the output but
  // does not spoil the status, which is 0 above.
  EXPECT_NE(run.out.find(" ■ Dysponent: PL-PKPC (Polska); nie wczytano wykazu oznaczeń "
                         "dysponentów, sprawdzono tylko kraj\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(" ■ Zgodne z cyframi: litery Eaos (cyfry 5-8)"), std::string::npos)
      << run.out;

  // The digits are right in themselves: 33807829123 sums to 52, which gives the 8 as written. The
  // status 1 therefore comes only from the letters, since 7829 is Zacns and not Eaos.
  const ShellRun json = Run("LAUNCHER decode --json '33 TEN 80 D-DB 7829 123-8 Eaos'");
  EXPECT_EQ(json.status, 1) << "the letters are another code's";
  const std::vector<nlohmann::json> objects = JsonObjects(json.out);
  ASSERT_EQ(objects.size(), 1u) << json.out;
  const nlohmann::json& marking = objects[0]["marking"];
  EXPECT_EQ(marking["keeper"]["country"], "D");
  EXPECT_EQ(marking["marks"][0]["mark"], "TEN");
  EXPECT_FALSE(marking["agrees"]);
  // Without this flag the loop would pass when no check named "letters" was present at all.
  bool letters_checked = false;
  for (const nlohmann::json& check : marking["checks"]) {
    if (check["check"] != "letters") continue;
    letters_checked = true;
    EXPECT_FALSE(check["agrees"]);
    EXPECT_EQ(check["text"], "litery Eaos, a cyfry 5-8 7829 to Zacns");
  }
  EXPECT_TRUE(letters_checked) << json.out;
}

// A list as a wagon inspector writes it: plain numbers, painted lines and half-legible ones.
TEST_F(InstalledDecode, ListOfPlainPaintedAndUnreadable) {
  const ShellRun run =
      Run("printf '31 51 5300 123-7\\n33 TEN 80 D-DB 7829 123-8 Zacns\\n33 80 78?? 123-8 Zacns\\n"
          "31 51 5300 12?-?\\n' | LAUNCHER decode");
  EXPECT_EQ(run.status, 1) << "the last line has several completions";
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("33 80 78?? 123-8 Zacns  (nieczytelne cyfry: 2)\n"), std::string::npos)
      << run.out;
  // Two hidden digits leave 100 candidates, which the letters and the check digit narrow down. Of
  // the Zacns codes 7829 and 7830, the first sums to 52 and gives 8, the second sums to 45 and
  // gives 5, so only 7829 fits the 8.
  EXPECT_NE(run.out.find(" ■ Pasujące numery: 1\n     33 80 782 9 123 - 8  Zacns, cysterna\n"),
            std::string::npos)
      << run.out;
  // The hidden serial digit can take ten values and each has exactly one check digit that fits, so
  // ten numbers remain and not a hundred.
  EXPECT_NE(run.out.find("31 51 5300 12?-?  (nieczytelne cyfry: 2)\n ■ Pasujące numery: 10\n"),
            std::string::npos)
      << run.out;

  const ShellRun one = Run("LAUNCHER decode --json '33 80 78?? 123-8 Zacns'");
  EXPECT_EQ(one.status, 0) << "exactly one number fits";
  const std::vector<nlohmann::json> objects = JsonObjects(one.out);
  ASSERT_EQ(objects.size(), 1u) << one.out;
  EXPECT_EQ(objects[0]["count"], 1);
  EXPECT_EQ(objects[0]["completions"][0]["number"], "338078291238");
}

// From letters to numbers.
TEST_F(InstalledDecode, MarkingFindsTheCodesOfLetters) {
  const ShellRun run = Run("LAUNCHER marking Zacns");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("     Z: cysterna"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" ■ Kody cyfr 5-8 o oznaczeniu Zacns: zakresy: "), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("     7829-7830  Zacns  cysterna\n"), std::string::npos) << run.out;

  // The two arguments fail in different ways: Eac is well formed but matches no code exactly,
  // while EAOS breaks the rule on capitals. Only the second is an error on standard error, yet
  // both get an object.
  const ShellRun none = Run("LAUNCHER marking --json Eac EAOS");
  EXPECT_EQ(none.status, 1) << "no code is exactly Eac, and EAOS is no marking";
  EXPECT_EQ(none.err,
            "trevolankusmirado: argument 2: „EAOS”: w oznaczeniu literowym wielka jest tylko "
            "pierwsza litera (kategoria), np. Eaos\n");
  const std::vector<nlohmann::json> objects = JsonObjects(none.out);
  ASSERT_EQ(objects.size(), 2u) << none.out;
  EXPECT_FALSE(objects[0]["exact"]);
  // With no exact match the codes offered have the asked letters and more: Eacs has one letter
  // beyond Eac.
  EXPECT_EQ(objects[0]["codes"][0]["marking"], "Eacs");
  EXPECT_EQ(objects[0]["codes"][0]["extra_letters"], 1);
  EXPECT_EQ(objects[1]["error"]["fault"], "letter_case");
}

// The README's example: numbers picked out of a report by grep.
TEST_F(InstalledDecode, GrepPipeline) {
  // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
  // closed before the command reads it. The same holds for the other files written in this way.
  std::ofstream(user_.Path() / "raport.txt")
      << "Skład 4711, tor 3: wagony 31 51 5300 123-7 i 31 81 6650 286-0;\n"
         "lokomotywa 92 51 0042 037-9, uwagi: brak.\n";
  // The pattern wants groups of 2, 2, 4, 3 and 1 digits, so 4711 and 3 are left out and three
  // numbers remain. The last grep counts lines, which equals numbers because each object has its
  // own line, written without spaces after the colons.
  const ShellRun run = Run(
      "grep -oE '[0-9]{2} [0-9]{2} [0-9]{4} [0-9]{3}-[0-9]' raport.txt | LAUNCHER decode --json | "
      "grep -c '\"valid\":true'");
  EXPECT_EQ(run.out, "3\n") << run.err;
}

TEST_F(InstalledDecode, MissingReferenceFolder) {
  // This folder exists but has no bazy in it, while the second run names a folder that does not
  // exist, so the two messages name different paths.
  fs::create_directory(user_.Path() / "puste");
  ShellRun run = Run("LAUNCHER decode --data puste 315153001237");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  // The folder is named as the user wrote it.
  EXPECT_EQ(run.err,
            "trevolankusmirado: nie można otworzyć katalogu danych puste/bazy: No such file or "
            "directory (Runtime error 003 at 0003:0010)\n");

  run = Run("LAUNCHER decode --data=nigdzie 315153001237");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "trevolankusmirado: nie można otworzyć katalogu danych nigdzie: No such file or "
            "directory\n");
}

// Numbers decoded before the file was needed come out whole; the one that needed it does not.
TEST_F(InstalledDecode, MissingReferenceFile) {
  fs::create_directory(user_.Path() / "dane");
  // A copy, so that removing a file below leaves the staged data whole for other tests. Links are
  // copied as links, and removing one does not touch its target.
  fs::copy(StageDir() / "bazy", user_.Path() / "dane" / "bazy",
           fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  fs::remove(user_.Path() / "dane" / "bazy" / "typ.txt");
  // The first freight number does not need typ.txt, the passenger number does, and the run stops
  // there: the third number, equal to the first, must not appear.
  const ShellRun run =
      Run("LAUNCHER decode --json --data dane 315153001237 508036810408 315153001237");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "trevolankusmirado: nie można otworzyć pliku danych dane/bazy/typ.txt: No such file "
            "or directory (Runtime error 002 at 0004:0020)\n");
  // One newline means one object, which the parse below relies on, as it takes the whole output as
  // a single JSON value.
  ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
  EXPECT_TRUE(nlohmann::json::parse(run.out)["check_digit"]["valid"]) << run.out;
}

// Lists and sheets from the user's folder, though the program lies elsewhere.
TEST_F(InstalledDecode, FileOperands) {
  std::ofstream(user_.Path() / "a.txt") << "31 51 5300 123-7\n";
  std::ofstream(user_.Path() / "b.txt") << "# drugi skład\n31 51 5300 12x-7\n31-81-6650-286-1\n";
  // A file whose name is itself a number. The "./" in the command makes it a file operand; the
  // bare digits would be decoded as the number.
  std::ofstream(user_.Path() / "315153001237") << "50 80 36-81 040-8\n";
  const ShellRun run = Run("LAUNCHER decode --format short a.txt b.txt ./315153001237 nie.txt");
  // The list also has a wrong check digit and an unreadable line, which alone would give 1; the
  // file that cannot be opened decides the status, and the files before it are still decoded in
  // full.
  EXPECT_EQ(run.status, 4) << "a file that cannot be read";
  // Results follow the order of the operands. For 31816650286 the sum is 40, so the digit is 0;
  // with the country 31 in place of 81 the sum is 39 and the 1 as written fits.
  EXPECT_EQ(run.out,
            "31 51 5300 123-7  poprawny  Eaos  węglarka zwykła  Polska; dawniej zarząd PKP\n"
            "31 81 6650 286-1  niepoprawny: cyfra samokontroli 0, może 31 31 6650 286-1  Fals  "
            "węglarka specjalna  Austria; dawniej zarząd ÖBB\n"
            "50 80 36-81 040-8  poprawny  miejsca 1 lub 1/2 klasy  Niemcy; dawniej zarząd DB\n");
  EXPECT_EQ(run.err,
            "trevolankusmirado: b.txt:2: „x” nie należy do numeru (numer to cyfry, między nimi "
            "mogą stać spacje, kreski i kropki)\n"
            "trevolankusmirado: nie można otworzyć pliku nie.txt: No such file or directory\n");
}

TEST_F(InstalledDecode, SheetInAndOut) {
  // A byte order mark, semicolons, CRLF and a quoted field in one sheet. The letter after \xBF
  // must not be a hexadecimal digit, or the compiler would read it as part of the escape.
  std::ofstream(user_.Path() / "skład.csv")
      << "\xEF\xBB\xBFnumer;stacja\r\n\"31 51 5300 123-7\";Gdynia\r\nxx;Tczew\r\n";
  ShellRun run = Run("LAUNCHER decode --format csv skład.csv");
  EXPECT_EQ(run.status, 1) << run.err;
  std::istringstream rows(run.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u) << run.out;
  // The sheet's own columns come first and the decoded ones after them. The output has commas
  // though the input had semicolons, and the byte order mark is not carried into the first
  // heading.
  EXPECT_TRUE(lines[0].starts_with("numer,stacja,number,painted,valid,")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("31 51 5300 123-7,Gdynia,315153001237,31 51 5300 123-7,true,"))
      << lines[1];
  // A row that cannot be decoded is kept in its place: number, painted and valid are empty, and
  // the reason stands further along the row.
  EXPECT_TRUE(lines[2].starts_with("xx,Tczew,,,,")) << lines[2];
  EXPECT_NE(lines[2].find("„xx”"), std::string::npos) << lines[2];

  // Without -o a workbook is refused as wrong usage, before anything reaches standard output.
  run = Run("LAUNCHER decode --format xlsx skład.csv");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");

  // The skip leaves the test here, so the checks that need no outside tool are placed above it.
  if (!testing::ToolOnPath("xlsx2csv")) GTEST_SKIP() << "xlsx2csv is not installed";
  // The decoder's own status is printed by echo as the first line, because the status of the whole
  // command is that of the later pipelines. It is 1 for the row xx, and the summary, on the second
  // sheet, counts that row among the 2 read.
  run =
      Run("LAUNCHER decode --format xlsx -o skład.xlsx --summary skład.csv; echo $?; "
          "xlsx2csv -d , skład.xlsx | head -n 2 && xlsx2csv -s 2 -d , skład.xlsx | head -n 3");
  EXPECT_TRUE(run.out.starts_with("1\n")) << run.out << run.err;
  EXPECT_NE(run.out.find("31 51 5300 123-7,Gdynia,315153001237,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("numery,przeczytane,2\n"), std::string::npos) << run.out;
}

// The output file that is also an input is refused before it is emptied.
TEST_F(InstalledDecode, OutputFileIsAnInput) {
  std::ofstream(user_.Path() / "lista.txt") << "315153001237\n";
  // Appending matters here: with a single ">" the shell itself would empty the list before the
  // program started.
  ShellRun run = Run("LAUNCHER decode lista.txt >>lista.txt");
  EXPECT_EQ(run.status, 2);
  // The output is that of cat alone, so the comparison shows the list unchanged by this run and by
  // the appending one before it.
  run = Run("LAUNCHER decode -o lista.txt lista.txt; cat lista.txt");
  EXPECT_EQ(run.out, "315153001237\n");
  EXPECT_NE(run.err.find("ten sam plik co lista.txt"), std::string::npos) << run.err;
}

TEST_F(InstalledDecode, StandardOutputThatCannotBeWritten) {
  // On Linux each write to /dev/full fails with ENOSPC, a full disk without needing one.
  const ShellRun run = Run("LAUNCHER decode 315153001237 >/dev/full");
  EXPECT_EQ(run.status, 101);  // write error, as the screens report it
  EXPECT_EQ(run.err,
            "trevolankusmirado: nie można pisać na standardowe wyjście: No space left on device\n");
}

TEST_F(InstalledDecode, ScreensNeedATerminal) {
  // With no arguments the program opens its screens, which cannot run here as the output is
  // captured; the message must point to decode instead.
  const ShellRun run = Run("LAUNCHER");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("potrzebują terminala"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("trevolankusmirado decode"), std::string::npos) << run.err;
}

// The column (from 1) at which `piece` starts in a row read back as UTF-8.
int ColumnOf(std::string_view row, std::string_view piece) {
  const std::size_t at = row.find(piece);
  // Columns count from 1, so 0 can only mean that the piece is not in the row.
  if (at == std::string_view::npos) return 0;
  int column = 1;
  // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so this counts characters. In
  // " ■ Zarząd: Polska" the last word starts at byte 14, but ■ takes three bytes and ą two, so its
  // column is 12.
  for (std::size_t i = 0; i < at; ++i)
    column += (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
  return column;
}

TEST_F(InstalledDecode, HelpVersionAndUsage) {
  ShellRun run = Run("LAUNCHER --help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("decode"), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "");
  run = Run("LAUNCHER decode --help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--json"), std::string::npos) << run.out;
  // Neighbouring 0 and 9 can change places unseen: a doubled 9 is 18, whose digits add up to 9,
  // and a doubled 0 is 0, so 09 and 90 both add 9 to the sum.
  EXPECT_NE(run.out.find("0 i 9"), std::string::npos) << "the slips the check digit cannot see";
  run = Run("LAUNCHER --version");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.starts_with("trevolankusmirado 2.0\nCopyright (c) ")) << run.out;
  EXPECT_NE(run.out.find("Licencja MIT"), std::string::npos) << run.out;
  // The data's edition as the data says it, whatever the file says.
  std::ifstream edition(StageDir() / "bazy/wydanie.txt", std::ios::binary);
  for (std::string line; std::getline(edition, line);) {
    // getline leaves the carriage return of a CRLF line, which would otherwise stand before the
    // newline in the text looked for.
    if (line.ends_with('\r')) line.pop_back();
    const std::string shown = "  " + Cp852ToUtf8(line) + "\n";
    EXPECT_NE(run.out.find(shown), std::string::npos) << shown << run.out;
  }
  EXPECT_EQ(Run("LAUNCHER decode --version").out, run.out);
  // Every line of the help and the version fits a terminal of 80 columns.
  for (const char* asked : {"LAUNCHER --help", "LAUNCHER decode --help", "LAUNCHER marking --help",
                            "LAUNCHER --version"}) {
    std::istringstream lines(Run(asked).out);
    // Code points are counted and not bytes, as the Polish letters take two bytes each and would
    // make a fitting line seem too long.
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(CodePointCount(line), 80u) << asked << ": " << line;
  }
  // An argument is named once, in the column of names, as the usage line names it; the parser
  // would add its type name after it.
  for (const char* asked : {"LAUNCHER decode --help", "LAUNCHER marking --help"}) {
    std::istringstream lines(Run(asked).out);
    int arguments_named = 0;
    bool among_arguments = false;
    for (std::string line; std::getline(lines, line);) {
      // A line that does not start with a space is a heading or is empty; either one ends the
      // section unless it is the heading of the arguments.
      if (!line.starts_with(" ")) among_arguments = line == "Argumenty:";
      // Exactly two spaces of indent mark a line that names something; deeper ones carry on a
      // description. Reading line[2] is valid even for a line of two spaces, where it is the
      // terminating null.
      if (!among_arguments || !line.starts_with("  ") || line[2] == ' ') continue;
      ++arguments_named;
      // The name runs from column 2 to the next pair of spaces: in "  ABC  text" the pair is at 5,
      // so 3 characters are taken. A type name added after it would put a single space inside this
      // piece.
      EXPECT_EQ(line.substr(2, line.find("  ", 2) - 2).find(' '), std::string::npos)
          << asked << ": " << line;
    }
    EXPECT_EQ(arguments_named, 1) << asked;
  }
  // A right number stands beside the unknown option, so the empty output shows that nothing is
  // decoded once the usage is wrong.
  run = Run("LAUNCHER decode --nie-ma-takiej 315153001237");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("trevolankusmirado: nieznana opcja „--nie-ma-takiej”\n"))
      << run.err;
  EXPECT_TRUE(run.err.ends_with("Więcej: „trevolankusmirado decode --help”.\n")) << run.err;
  EXPECT_NE(run.err.find("Użycie: "), std::string::npos) << run.err;
}

// Into a pipe, a number goes out when the input makes the run wait, not when 64 KiB are ready:
// the second number is written only once the first one's line has come back (the reader gives
// up after 20 s, so a run that holds its output fails instead of hanging).
TEST_F(InstalledDecode, APipelineShowsEachNumberWhenItIsRead) {
  // Opening a FIFO waits for its other end, so both sides open wejście first and wyjście second;
  // in opposite orders they would wait for each other. Closing descriptor 3 ends the decoder's
  // input, which lets the last cat finish. bash is called because read -t is not in every sh.
  const ShellRun run =
      Run("mkfifo wejście wyjście && { LAUNCHER decode --format short <wejście >wyjście & } && "
          "bash -c 'exec 3>wejście 4<wyjście; echo 315153001237 >&3; "
          "read -r -t 20 first <&4 || exit 7; echo \"$first\"; echo 318166502861 >&3; exec 3>&-; "
          "cat <&4'; wait");
  // This is the status of the closing wait, which is 0 without operands, although the second
  // number has a wrong check digit. A reader that gave up shows in the missing output below.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("31 51 5300 123-7  poprawny")) << run.out;
  EXPECT_NE(run.out.find("\n31 81 6650 286-1  "), std::string::npos) << run.out;
}

// Colours asked for reach a pipe (a pager that shows them), and nothing else does.
TEST_F(InstalledDecode, ColoursIntoAPipeOnlyWhenAsked) {
  // od -c prints the escape character as 033, so the word is echoed only when one is present and
  // the output is otherwise empty.
  const char* escapes = " 315153001237 | od -c | grep -q 033 && echo kolory";
  EXPECT_EQ(Run(std::string("LAUNCHER decode --color=always") + escapes).out, "kolory\n");
  EXPECT_EQ(Run(std::string("LAUNCHER decode") + escapes).out, "");
}

// On a terminal the values stand out and the verdict has its colour, as on the screen; an
// empty NO_COLOR asks for nothing.
TEST(DecodeOnATerminal, ShowsColours) {
  SessionOptions options;
  options.environment = {{"NO_COLOR", ""}};
  options.arguments = {"decode", "315153001237", "315153001238"};
  // Tall enough to keep both numbers on the screen; if it scrolled, row 3 would no longer be the
  // third line of the first number.
  options.rows = 60;
  PtySession session(options);
  const auto status = session.WaitForExit();
  ASSERT_TRUE(status.has_value()) << session.ScreenText();
  EXPECT_EQ(status->code, 1);
  ASSERT_TRUE(session.Row(3).starts_with(" ■ Zarząd: Polska; dawniej zarząd PKP"))
      << session.ScreenText();
  // Look takes the column first. Column 2 is the ■ of the label, in colour 7, and the value after
  // the label must be in 15.
  EXPECT_EQ(session.Look(2, 3).foreground, 7);
  EXPECT_EQ(session.Look(ColumnOf(session.Row(3), "Polska"), 3).foreground, 15);
  std::vector<int> verdicts;
  for (int row = 1; row <= session.Rows(); ++row) {
    const std::string text = session.Row(row);
    if (!text.starts_with(" ■ Cyfra samokontroli: ")) continue;
    // Five columns on from the start of "jest " is the first letter of the verdict itself, the
    // part that carries the colour.
    verdicts.push_back(session.Look(ColumnOf(text, "jest ") + 5, row).foreground);
  }
  // In the order of the arguments: 315153001237 is right and 315153001238 has an 8 where 7 fits.
  EXPECT_EQ(verdicts, (std::vector<int>{10, 4})) << session.ScreenText();
}

// A terminal whose description has no colours, or a user who asked for none, gets plain text:
// every cell in the terminal's own colours.
TEST(DecodeOnATerminal, NoColoursWhereTheTerminalHasNoneOrNoneAreWanted) {
  const struct {
    const char* what;
    const char* term;
    std::vector<std::pair<std::string, std::string>> environment;
    // The default lets the first three rows ask for nothing on the command line, so that only the
    // terminal or the environment turns the colours off; the last row replaces it.
    const char* colours = "--color=auto";
  } cases[] = {
      {"TERM=dumb", "dumb", {}},
      {"TERM=vt100", "vt100", {}},
      {"NO_COLOR", "xterm-256color", {{"NO_COLOR", "1"}}},
      {"--color=never", "xterm-256color", {}, "--color=never"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SessionOptions options;
    options.term = c.term;
    options.environment = c.environment;
    // A number with a wrong check digit, so the output has a verdict that would be coloured if
    // colours were on.
    options.arguments = {"decode", c.colours, "315153001238"};
    options.rows = 40;
    PtySession session(options);
    const auto status = session.WaitForExit();
    ASSERT_TRUE(status.has_value()) << session.ScreenText();
    EXPECT_EQ(status->code, 1);
    // This comes before the cells are compared, since an empty screen would also be all in the
    // terminal's own colours.
    ASSERT_TRUE(session.Row(3).starts_with(" ■ Zarząd: Polska")) << session.ScreenText();
    for (int row = 1; row <= session.Rows(); ++row)
      for (int column = 1; column <= session.Columns(); ++column)
        ASSERT_EQ(session.Look(column, row), CellLook{}) << column << "," << row;
  }
}

}  // namespace
}  // namespace trevo::e2e
