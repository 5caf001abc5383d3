// What the decode command makes of each kind of input line: the numbers it decodes (by the
// grouped first line of each), the messages on standard error and the exit status; and the
// same input as JSON Lines, parsed back line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"
#include "tests/support/page_checks.h"

namespace trevo {
namespace {

using namespace std::string_literals;

constexpr const char* kRight = "31 51 530 0 123 - 7";
constexpr const char* kWorkedOut = "31 51 530 0 123 - 7  (cyfra samokontroli obliczona)";
constexpr const char* kWrong = "31 51 530 0 123 - 8";
const std::string kCountRule = ", a numer wagonu ma 12 cyfr (11 bez cyfry samokontroli)\n";
const std::string kCharacterRule =
    "” nie należy do numeru (numer to cyfry, między nimi mogą stać spacje, kreski i kropki)\n";
const std::string kNoWord =
    "” to ani część numeru, ani znak obok niego (RIV, TEN, PPV, PPW, PGW, RIC albo kod państwa), "
    "ani oznaczenie dysponenta (kod kraju i dysponent, np. PL-PKPC), ani oznaczenie literowe (np. "
    "Eaos)\n";
const std::string kExponentRule =
    "” to zapis wykładniczy z arkusza kalkulacyjnego: arkusz zaokrąglił numer i jego cyfr już "
    "nie ma; sformatuj kolumnę numerów jako tekst i wpisz numery na nowo\n";
const std::string kNotText =
    "bajty, które nie są tekstem (znak sterujący, NUL albo niepoprawne UTF-8)\n";

struct InputCase {
  const char* name;
  std::string input;
  std::vector<std::string> decoded;  // the first line of each number's text, in order
  std::string messages;              // standard error, whole
  int status;
};

void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Line(int number, const std::string& message) {
  return "trevolankusmirado: (standardowe wejście):" + std::to_string(number) + ": " + message;
}

const InputCase kInputCases[] = {
    {"Separators",
     "31 51 5300 123-7\n31-51-5300-123-7\n31.51.5300.123.7\n315153001237\n",
     {kRight, kRight, kRight, kRight},
     "",
     0},
    // As word processors and web pages paste them: no-break, figure and narrow no-break
    // spaces, an en dash and a no-break hyphen; an em dash is none of them.
    {"PastedSeparators",
     "31\u00A051\u00A05300\u00A0123\u2013"
     "7\n31\u2007"
     "51\u202F"
     "5300 123\u2011"
     "7\n"
     "\u00A0315153001237\u00A0\n31 51 5300 123\u2014"
     "7\n",
     {kRight, kRight, kRight},
     Line(4, "„U+2014" + kCharacterRule),
     1},
    // A spreadsheet's general cell shows a twelve-digit number so, and saves it so as CSV.
    {"ExponentForm",
     "3,15153E+11\n3.15153E+11\n 3E11\n315153001237\n",
     {kRight},
     Line(1, "„3,15153E+11" + kExponentRule) + Line(2, "„3.15153E+11" + kExponentRule) +
         Line(3, "„3E11" + kExponentRule),
     1},
    {"BlanksAroundAndRunsOfSeparators",
     "  31 - 51 - 5300 - 123 - 7\t\n31  51..5300\t123-7\n",
     {kRight, kRight},
     "",
     0},
    {"ElevenDigitsGetTheirCheckDigit", "31 51 5300 123\n", {kWorkedOut}, "", 0},
    {"WrongCheckDigit", "31 51 5300 123-8\n315153001237\n", {kWrong, kRight}, "", 1},
    {"ThirteenDigits", "3151530012370\n", {}, Line(1, "13 cyfr" + kCountRule), 1},
    {"TenDigits", "31 51 5300 12\n", {}, Line(1, "10 cyfr" + kCountRule), 1},
    {"TwoDigits", "31\n", {}, Line(1, "2 cyfry" + kCountRule), 1},
    {"Letters", "31 51 5300 12A-7\n315153001237\n", {kRight}, Line(1, "„A" + kCharacterRule), 1},
    {"PolishLetterShownByCodePoint", "ś15153001237\n", {}, Line(1, "„U+015B" + kCharacterRule), 1},
    {"SeparatorAtAnEdge",
     "-315153001237\n315153001237.\n",
     {},
     Line(1, "kreska lub kropka przed pierwszą lub po ostatniej cyfrze\n") +
         Line(2, "kreska lub kropka przed pierwszą lub po ostatniej cyfrze\n"),
     1},
    {"SeparatorsOnly", "- . -\n", {}, Line(1, "0 cyfr" + kCountRule), 1},
    // A list may be laid out with empty and blank lines and comments; none is a number.
    {"EmptyAndBlankLinesSkipped", "315153001237\n\n \t \n315153001237\n", {kRight, kRight}, "", 0},
    {"CommentsSkipped", "# skład 4711\n  # wagon drugi\n315153001237\n", {kRight}, "", 0},
    {"SkippedLinesStillCount", "# skład\n\nabc\n", {}, Line(3, "„abc" + kNoWord), 1},
    {"CrLf", "315153001237\r\n31 51 5300 123\r\n\r\n", {kRight, kWorkedOut}, "", 0},
    {"LastLineWithoutEnd", "315153001237\n315153001238", {kRight, kWrong}, "", 1},
    {"LastLineWithoutEndAfterCr", "315153001237\r", {kRight}, "", 0},
    {"LineOfAMegabyte",
     std::string(1 << 20, '1') + "\n315153001237\n",
     {kRight},
     Line(1, "ponad 256 bajtów, to nie jest numer\n"),
     1},
    {"LongLineWithoutEnd",
     "315153001237\n" + std::string(300, '1'),
     {kRight},
     Line(2, "ponad 256 bajtów, to nie jest numer\n"),
     1},
    {"BinaryBytes",
     "3151\0"
     "53001237\n\xff\xfe\n31\x1b[2J51\n"s,
     {},
     Line(1, kNotText) + Line(2, kNotText) + Line(3, kNotText),
     1},
    {"CrInsideALine", "3151\r53001237\n", {}, Line(1, kNotText), 1},
    {"LineThatIsNoNumberAndAWrongCheckDigit",
     "315153001238\nx\n",
     {kWrong},
     Line(2, "„x" + kNoWord),
     1},
    // What is painted beside the digits, in any order, is read with them; a word of none of
    // its forms is named, and the list goes on.
    {"PaintedLines",
     "31 RIV 51 PL-PKPC 5300 123-7 Eaos\nEaos-x 315153001237 TEN\n",
     {kRight, kRight},
     "",
     0},
    {"LettersThatDisagree", "31 51 5300 123-7 Zacns\n315153001237\n", {kRight, kRight}, "", 1},
    {"PaintedWordsAmiss",
     "EAOS 315153001237\n-PKPC 315153001237\nXX-ABC 315153001237\n315153001237 Ea?s\n"
     "RIVX 315153001237\n315153001237 Eaos Zacns\n315153001237 Eaaaaaaaaaaaaaaaaaas\n"
     "315153001237\n",
     {kRight},
     Line(1,
          "„EAOS”: w oznaczeniu literowym wielka jest tylko pierwsza litera (kategoria), np. "
          "Eaos\n") +
         Line(2, "„-PKPC”: oznaczenie dysponenta bez kodu kraju (np. PL-PKPC)\n") +
         Line(3, "„XX-ABC”: „XX” nie jest kodem kraju (np. PL, D, CH)\n") +
         Line(4, "„Ea?s”: znak ? zastępuje tylko nieczytelną cyfrę, nie literę\n") +
         Line(5, "„RIVX" + kNoWord) + Line(6, "„Zacns”: w wierszu jest już Eaos\n") +
         Line(7,
              "„Eaaaaaaaaaaaaaaaaaas”: oznaczenie literowe ma najwyżej 16 liter, a krajowe po "
              "kresce 8\n"),
     1},
    {"FiveUnknownDigits",
     "3151530?????\n",
     {},
     Line(1, "5 znaków ?, a nieczytelnych cyfr może być najwyżej 4\n"),
     1},
    // The digit a group lacks is one more that cannot be read.
    {"FourUnknownDigitsAndOneMissing",
     "3? 8? 79?1 6?-2\n",
     {},
     Line(1,
          "4 znaki ? i brak jednej cyfry w grupie „6?”, a nieczytelnych cyfr może być najwyżej "
          "4\n"),
     1},
    // A line that would be skipped is skipped however long it is: a rule of "=" or a long
    // Polish comment is no number that ran too long.
    {"LongLinesSkipped",
     "# " + std::string(300, '=') + "\n#" + testing::Repeated("ą", 130) + "\n" +
         std::string(300, ' ') + "\r\n" + std::string(300, '\t') + "\n315153001237\n",
     {kRight},
     "",
     0},
    {"LongBlankLineThenDigits",
     std::string(300, ' ') + "315153001237\n",
     {},
     Line(1, "ponad 256 bajtów, to nie jest numer\n"),
     1},
    {"ByteOrderMarkBeforeTheFirstLine",
     "\xEF\xBB\xBF"
     "315153001237\n",
     {kRight},
     "",
     0},
    {"ByteOrderMarkBeforeAComment", "\xEF\xBB\xBF# skład\n315153001237\n", {kRight}, "", 0},
    {"ByteOrderMarkLaterIsNoNumber",
     "315153001237\n\xEF\xBB\xBF"
     "315153001237\n",
     {kRight},
     Line(2, "„U+FEFF" + kCharacterRule),
     1},
    {"NothingAtAll", "", {}, "", 0},
};

// The first line of every number's text: the text starts with one, and each blank line is
// followed by the next.
std::vector<std::string> DecodedNumbers(const std::string& out) {
  std::vector<std::string> firsts;
  const std::vector<std::string> lines = testing::LinesOf(out);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (i == 0 || lines[i - 1].empty()) firsts.push_back(lines[i]);
  return firsts;
}

class DecodeInput : public ::testing::TestWithParam<InputCase> {
 protected:
  testing::BundledDataDir dir_;
};

TEST_P(DecodeInput, DecodesNumbersAndNamesEveryOtherLine) {
  const InputCase& c = GetParam();
  const testing::DecodeRun run = testing::RunDecodeOn(c.input);
  EXPECT_EQ(DecodedNumbers(run.out), c.decoded) << run.out;
  EXPECT_EQ(run.err, c.messages);
  EXPECT_EQ(run.status, c.status);
}

// One object a line that is no skipped line, in input order: a number or an error, each with
// its line number; the messages on standard error are the same as for the text.
TEST_P(DecodeInput, JsonGivesOneObjectForEveryLineRead) {
  const InputCase& c = GetParam();
  DecodeOptions options;
  options.format = OutputFormat::kJson;
  const testing::DecodeRun run = testing::RunDecodeOn(c.input, options);
  EXPECT_EQ(run.err, c.messages);
  EXPECT_EQ(run.status, c.status);

  std::vector<std::string> grouped;
  std::string messages;
  long long previous_line = 0;
  for (const nlohmann::json& object : testing::ParsedJsonLines(run.out)) {
    ASSERT_TRUE(object.contains("line")) << object;
    const long long line = object["line"];
    EXPECT_GT(line, previous_line) << object;
    previous_line = line;
    ASSERT_TRUE(object.contains("input")) << object;
    if (object.contains("error")) {
      EXPECT_FALSE(object.contains("number")) << object;
      messages +=
          Line(static_cast<int>(line), object["error"]["message"].get<std::string>() + "\n");
      continue;
    }
    const std::string first = object["grouped"];
    grouped.push_back(object["check_digit"]["given"].is_null()
                          ? first + "  (cyfra samokontroli obliczona)"
                          : first);
  }
  EXPECT_EQ(grouped, c.decoded);
  EXPECT_EQ(messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Lines, DecodeInput, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& p) {
                           return std::string(p.param.name);
                         });

// Up to four digits that cannot be read are completed; five are refused (the table above).
TEST(DecodeUnknownDigits, UpToFourAreCompleted) {
  testing::BundledDataDir dir;
  for (const std::string pattern :
       {"3151530012?7", "315153001??7", "31515300???7", "31515300????"}) {
    const testing::DecodeRun run = testing::RunDecodeOn(pattern + "\n");
    const auto unknown = std::count(pattern.begin(), pattern.end(), '?');
    EXPECT_TRUE(run.out.starts_with(pattern + "  (nieczytelne cyfry: " + std::to_string(unknown) +
                                    ")\n ■ Pasujące numery: "))
        << run.out.substr(0, 300) << run.err;
    EXPECT_EQ(run.err, "");
  }
}

struct ArgumentCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::vector<std::string> decoded;
  std::string messages;
  int status;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
  *os << c.name;
}

const ArgumentCase kArgumentCases[] = {
    {"Numbers", {"31-51-5300-123-7", "31515300123"}, "315153001238\n", {kRight, kWorkedOut}, "", 0},
    {"DashReadsStandardInputInItsPlace",
     {"315153001238", "-", "315153001237"},
     "31515300123\n",
     {kWrong, kWorkedOut, kRight},
     "",
     1},
    // Where a number was asked for by name, nothing is no list layout but a mistake.
    {"EmptyArgument",
     {""},
     "",
     {},
     "trevolankusmirado: argument 1: pusto, a miał tu być numer\n",
     1},
    // An argument that is not written as a number names a file.
    {"CommentArgumentIsAFileName",
     {"315153001237", "#1"},
     "",
     {kRight},
     "trevolankusmirado: nie można otworzyć pliku #1: No such file or directory\n",
     kInputFailure},
    // Pasted separators and the exponent form are numbers too, not file names.
    {"PastedSeparatorsAndExponentForm",
     {"31\u00A051\u00A05300\u00A0123\u2013"
      "7",
      "3,15153E+11"},
     "",
     {kRight},
     "trevolankusmirado: argument 2: „3,15153E+11" + kExponentRule,
     1},
    // A file name reaches the terminal with its control characters shown, never acting.
    {"FileNameWithControlCharacters",
     {"\x1b]2;PWNED\a\x1b[2J.txt"},
     "",
     {},
     "trevolankusmirado: nie można otworzyć pliku \\x1B]2;PWNED\\x07\\x1B[2J.txt: No such file "
     "or directory\n",
     kInputFailure},
    {"LongArgument",
     {std::string(300, '1')},
     "",
     {},
     "trevolankusmirado: argument 1: ponad 256 bajtów, to nie jest numer\n",
     1},
};

class DecodeArguments : public ::testing::TestWithParam<ArgumentCase> {
 protected:
  testing::BundledDataDir dir_;
};

TEST_P(DecodeArguments, DecodesEachInTurn) {
  const ArgumentCase& c = GetParam();
  DecodeOptions options;
  options.operands = c.arguments;
  const testing::DecodeRun run = testing::RunDecodeOn(c.input, options);
  EXPECT_EQ(DecodedNumbers(run.out), c.decoded) << run.out;
  EXPECT_EQ(run.err, c.messages);
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DecodeArguments, ::testing::ValuesIn(kArgumentCases),
                         [](const ::testing::TestParamInfo<ArgumentCase>& p) {
                           return std::string(p.param.name);
                         });

// What JSON echoes of an input: a line over the limit cut where a character starts, with a
// marker of the cut, and the characters some readers take for line ends escaped, so that
// every object stays one line for every reader.
TEST(DecodeJsonEcho, CutWithAMarkerAndLineEndsEscaped) {
  testing::BundledDataDir dir;
  DecodeOptions options;
  options.format = OutputFormat::kJson;
  const std::string long_line = std::string(255, '1') + "ąą";
  const testing::DecodeRun run = testing::RunDecodeOn(
      "a\u2028b\nc\u2029d\n\u0085\n" + long_line + "\n" + std::string(300, '2') + "\n", options);
  for (const char* raw : {"\u2028", "\u2029", "\u0085"})
    EXPECT_EQ(run.out.find(raw), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(R"("input":"a\u2028b")"), std::string::npos) << run.out;
  const std::vector<nlohmann::json> objects = testing::ParsedJsonLines(run.out);
  ASSERT_EQ(objects.size(), 5u) << run.out;
  EXPECT_EQ(objects[0]["input"], "a\u2028b");
  EXPECT_EQ(objects[1]["input"], "c\u2029d");
  EXPECT_EQ(objects[2]["input"], "\u0085");
  EXPECT_FALSE(objects[2].contains("input_cut"));
  EXPECT_EQ(objects[3]["input"], std::string(255, '1')) << "cut inside a character";
  EXPECT_EQ(objects[3]["input_cut"], true);
  EXPECT_EQ(objects[4]["input"], std::string(256, '2'));
  EXPECT_EQ(objects[4]["input_cut"], true);
}

}  // namespace
}  // namespace trevo
