// Arguments that are numbers and arguments that name files; files read in order, their lines
// named by file and line in messages and in the JSON; the output put into a file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "decode/input/operands.h"
#include "tests/data/bundled_data.h"
#include "tests/data/decode_run.h"

namespace trevo {
namespace {

TEST(DecodeOperands, NumbersAreWrittenAsNumbersAndAnythingElseNamesAFile) {
  struct Case {
    const char* argument;
    OperandKind kind;
  };
  const Case cases[] = {
      {"31 51 5300 123-7", OperandKind::kNumber},
      {"315153001237", OperandKind::kNumber},
      {"31.51.5300.123", OperandKind::kNumber},
      {"3151", OperandKind::kNumber},              // a number with too few digits
      {"31 51 53?? 123-7", OperandKind::kNumber},  // digits that cannot be read
      {"", OperandKind::kNumber},                  // an empty argument is a mistake in a number
      {"-", OperandKind::kStandardInput},
      {"lista.csv", OperandKind::kFile},
      {"./315153001237", OperandKind::kFile},
      {"31 51 5300 12x-7", OperandKind::kFile},
      {"/dev/stdin", OperandKind::kFile},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KindOfOperand(c.argument), c.kind) << "[" << c.argument << "]";
  EXPECT_TRUE(NamesSheet("Skład.CSV"));
  EXPECT_TRUE(NamesTabSheet("a.tsv"));
  EXPECT_FALSE(NamesSheet(".csv"));
  EXPECT_FALSE(NamesSheet("lista.txt"));
}

std::string ReadWhole(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DecodeFiles, LinesAreNamedByTheirFile) {
  testing::BundledDataDir data;
  std::ofstream("a.txt") << "315153001237\n";
  std::ofstream("b.txt") << "\n31 51 53x0 123-7\n508036810408";
  DecodeOptions options;
  options.format = OutputFormat::kJson;
  options.operands = {"a.txt", "315153001237", "b.txt"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kSomeNumbersWrong);
  const std::vector<nlohmann::json> lines = testing::ParsedJsonLines(run.out);
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0]["file"], "a.txt");
  EXPECT_EQ(lines[0]["line"], 1);
  EXPECT_FALSE(lines[1].contains("file"));
  EXPECT_EQ(lines[1]["argument"], 2);
  EXPECT_EQ(lines[2]["file"], "b.txt");
  EXPECT_EQ(lines[2]["line"], 2);
  EXPECT_EQ(lines[2]["error"]["fault"], "character");
  EXPECT_EQ(lines[3]["line"], 3);
  EXPECT_EQ(lines[3]["painted"], "50 80 36-81 040-8");
  EXPECT_EQ(run.err,
            "trevolankusmirado: b.txt:2: „x” nie należy do numeru (numer to cyfry, między nimi "
            "mogą stać spacje, kreski i kropki)\n");
}

TEST(DecodeFiles, OutputIntoAFile) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.format = OutputFormat::kShort;
  options.output_file = "wynik.txt";
  options.operands = {"315153001237"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kAllNumbersRight) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(ReadWhole("wynik.txt").starts_with("31 51 5300 123-7  poprawny  Eaos")) << run.err;
}

TEST(DecodeFiles, AFileThatCannotBeReadEndsWithTheInputFailure) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.operands = {"31 51 5300 12A-7", "315153001237"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kInputFailure);
  EXPECT_NE(run.out.find("31 51 530 0 123 - 7"), std::string::npos) << "the rest is decoded";
  EXPECT_EQ(run.err,
            "trevolankusmirado: nie można otworzyć pliku 31 51 5300 12A-7: No such file or "
            "directory; jako numer: „A” nie należy do numeru (numer to cyfry, między nimi mogą "
            "stać spacje, kreski i kropki)\n");
}

// A painted line with a word it cannot take has more letters than digits, and is still
// told as the number it was meant to be.
TEST(DecodeFiles, APaintedLineThatIsNoFileIsToldAsANumber) {
  testing::BundledDataDir data;
  DecodeOptions options;
  options.operands = {"31 RIV 51 PL-PKPC 5300 123-7 Eaos Zacns"};
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kInputFailure);
  EXPECT_NE(run.err.find("; jako numer: „Zacns”: w wierszu jest już Eaos\n"), std::string::npos)
      << run.err;
}

// A workbook is written when the run ends, long after its sheet was read: one named as its own
// input would replace the user's sheet, and one in no folder would be lost with the run.
TEST(DecodeFiles, AWorkbookIsRefusedBeforeTheRunWhereItCannotGo) {
  testing::BundledDataDir data;
  const std::string sheet = "numer;stacja\n315153001237;Gdynia\n";
  std::ofstream("a.csv") << sheet;
  DecodeOptions options;
  options.format = OutputFormat::kXlsx;
  options.operands = {"a.csv"};
  options.output_file = "a.csv";
  testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kUsageError);
  EXPECT_EQ(ReadWhole("a.csv"), sheet);
  options.output_file = "nie/ma/a.xlsx";
  run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kOutputFailure);
  EXPECT_EQ(run.err,
            "trevolankusmirado: nie można otworzyć pliku wyjścia nie/ma/a.xlsx: No such file or "
            "directory\n");
}

TEST(DecodeFiles, AColumnTheHeaderLacksIsAUsageError) {
  testing::BundledDataDir data;
  std::ofstream("a.csv") << "numer;stacja\n315153001237;Gdynia\n";
  DecodeOptions options;
  options.operands = {"a.csv", "315153001237"};
  options.column = "nowy";
  const testing::DecodeRun run = testing::RunDecodeOn("", options);
  EXPECT_EQ(run.status, kUsageError);
  EXPECT_EQ(run.err, "trevolankusmirado: a.csv: w nagłówku arkusza nie ma kolumny „nowy”\n");
  EXPECT_NE(run.out.find("31 51 530 0 123 - 7"), std::string::npos) << "the argument is decoded";
}

}  // namespace
}  // namespace trevo
