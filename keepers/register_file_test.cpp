// The made-up register in testdata/ (one row for each quirk of real copies) read from the
// workbook, from the CSV it was made from, and from the other text forms a spreadsheet saves;
// and the files that are no register, refused by file and row.
#include "keepers/register_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "keepers/keeper_letters.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace trevo {
namespace {

const std::string kTestData = TREVO_KEEPERS_TESTDATA;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// A spreadsheet's "Unicode text": UTF-16 little-endian after its mark; the fixture's characters
// are all in the basic plane.
std::string Utf16Little(std::string_view utf8) {
  std::string out = "\xFF\xFE";
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t c = lead;
    std::size_t length = 1;
    if (lead >= 0xE0) {
      c = lead & 0x0Fu;
      length = 3;
    } else if (lead >= 0xC0) {
      c = lead & 0x1Fu;
      length = 2;
    }
    for (std::size_t k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
    i += length;
  }
  return out;
}

struct FileForm {
  const char* name;
  // The file to read, made in `dir` from the fixture where it is no fixture itself.
  std::string (*make)(const std::string& dir);
};

const FileForm kForms[] = {
    {"Workbook", [](const std::string&) { return kTestData + "/vkm-register.xls"; }},
    {"Csv", [](const std::string&) { return kTestData + "/vkm-register.csv"; }},
    // No cell of the fixture holds a comma, so the delimiter can be swapped as text.
    {"SemicolonsCrLfAndByteOrderMark",
     [](const std::string& dir) {
       std::string path = dir + "/vkm.csv";
       const std::string csv = FileBytes(kTestData + "/vkm-register.csv");
       WriteBytes(path, "\xEF\xBB\xBF" + Replaced(Replaced(csv, ",", ";"), "\n", "\r\n"));
       return path;
     }},
    {"TabsInUtf16",
     [](const std::string& dir) {
       std::string path = dir + "/vkm.txt";
       WriteBytes(path,
                  Utf16Little(Replaced(FileBytes(kTestData + "/vkm-register.csv"), ",", "\t")));
       return path;
     }},
};

void PrintTo(const FileForm& form, std::ostream* out) {
  *out << form.name;
}

class RegisterFileTest : public ::testing::TestWithParam<FileForm> {
 protected:
  void SetUp() override {
    path_ = GetParam().make(dir_.Path().string());
    std::variant<KeeperRegister, RegisterFailure> read =
        ReadRegisterFile(path_, "2027-01-04T12:00:00Z");
    if (const auto* failure = std::get_if<RegisterFailure>(&read)) FAIL() << failure->message;
    register_ = std::get<KeeperRegister>(std::move(read));
  }
  scratch::TempDir dir_{"keepers"};
  std::string path_;
  KeeperRegister register_;
};

TEST_P(RegisterFileTest, KnowsWhichListItIs) {
  EXPECT_EQ(register_.Edition().date, "2026-11-15");
  EXPECT_EQ(register_.Edition().source, path_);
  EXPECT_EQ(register_.Edition().imported, "2027-01-04T12:00:00Z");
  EXPECT_NE(register_.Edition().acknowledgement.find("Agencja Kolejowa"), std::string::npos);
  EXPECT_EQ(register_.Entries().size(), 16u);
  EXPECT_EQ(register_.MarkingCount(), 15u);
}

struct Expected {
  const char* painted;  // as a wagon carries it
  const char* country;
  const char* name;
  KeeperStatus status;
  const char* unique;
  long long row;
};

// One row of the fixture each, found by the form a painted marking is reduced to.
const Expected kRows[] = {
    {"PKPC", "PL", "Przykładowy Przewoźnik Towarowy S.A.", KeeperStatus::kInUse, "PKPC", 5},
    {"OLDK", "PL", "Dawny Dysponent Sp. z o.o.", KeeperStatus::kRevoked, "OLDK", 6},
    {"BLKD", "DE", "Gesperrte Wagen GmbH", KeeperStatus::kBlocked, "BLKD", 7},
    {"KOLX", "PL", "Kolej Przykładowa S.A.", KeeperStatus::kInUse, "KOLX", 8},  // "ın use"
    {"KORA", "CZ", "Opravená Doprava a.s.", KeeperStatus::kCorrection, "KORA", 9},
    {"NOST", "SK", "Bez Statusu s.r.o.", KeeperStatus::kNotGiven, "NOST", 10},
    {"ČDX", "CZ", "Česká Ukázková Doprava a.s.", KeeperStatus::kInUse, "ČDX", 13},
    {"zst", "CH", "Zugspitz Transporte AG", KeeperStatus::kInUse, "ZsT", 14},
    {"мтк", "RU", "Московская Транспортная Компания", KeeperStatus::kInUse, "МТК", 15},
    {"ÖBX", "AT", "Österreichische Beispielbahn GmbH", KeeperStatus::kInUse, "ÖBX", 16},
    // The name was broken by a line end inside its cell.
    {"REGI", "PL", "Przykładowe Koleje Regionalne S.A.", KeeperStatus::kInUse, "REGI", 17},
    {"AB", "NL", "Alfa Beta Rail B.V.", KeeperStatus::kInUse, "AB", 18},
    // The list writes UK where the wagons are painted GB.
    {"ABCDE", "UK", "Alfa Bravo Charlie Delta Echo Ltd", KeeperStatus::kInUse, "ABCDE", 19},
};

TEST_P(RegisterFileTest, EachRowIsFoundAsItsMarkingIsPainted) {
  for (const Expected& row : kRows) {
    SCOPED_TRACE(row.painted);
    const std::optional<std::string> unique = UniqueKeeperForm(row.painted);
    ASSERT_TRUE(unique);
    const auto found = register_.Find(*unique);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].country, row.country);
    EXPECT_EQ(found[0].name, row.name);
    EXPECT_EQ(found[0].status, row.status);
    EXPECT_EQ(found[0].painted, row.unique);
    EXPECT_EQ(found[0].row, row.row);
  }
}

// The one marking of a single letter, painted as a B in a circle, is no letters to compare.
TEST_P(RegisterFileTest, KeepsAPaintedFormThatIsNoLetters) {
  const auto found = register_.Find("B");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].painted, "Ⓑ");
  EXPECT_EQ(found[0].country, "BE");
}

TEST_P(RegisterFileTest, OneMarkingUnderTwoCountriesKeepsBoth) {
  const auto found = register_.Find("TWIN");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].country, "PL");
  EXPECT_FALSE(found[0].otif);
  EXPECT_EQ(found[1].country, "DE");
  EXPECT_TRUE(found[1].otif);
}

TEST_P(RegisterFileTest, AMarkingOfNoKeeperIsNotFound) {
  EXPECT_TRUE(register_.Find("XYZQ").empty());
  EXPECT_TRUE(register_.Find("PKPCA").empty());  // another firm's, not PKPC's
  EXPECT_TRUE(register_.Find("PKP").empty());
}

INSTANTIATE_TEST_SUITE_P(Forms, RegisterFileTest, ::testing::ValuesIn(kForms), testing::CaseName());

struct Fault {
  const char* name;
  const char* bytes;
  std::size_t size;     // of the bytes; 0 for a C string
  const char* message;  // a part of the message, after the file's name
};

const Fault kFaults[] = {
    {"NoHeader", "PKPC,PKPC,Jakiś dysponent,PL,In use\n", 0,
     ": to nie wykaz oznaczeń dysponentów: w pierwszych wierszach brak nagłówka z kolumnami VKM "
     "i UNIQUE"},
    {"HeaderWithoutStatus", "Title\nVKM,UNIQUE,Name,Country\nPKPC,PKPC,X,PL\n", 0,
     ", wiersz 2: w nagłówku wykazu brak kolumn: status"},
    {"HeaderAlone", "VKM,UNIQUE,Name,Country,Status\n,,,,\n", 0,
     ": wykaz bez żadnego oznaczenia pod nagłówkiem (wiersz 1)"},
    {"UniqueTooLong",
     "VKM,UNIQUE,Name,Country,Status\nAB,AB,X,PL,In use\nABCDEF,ABCDEF,Y,PL,In use\n", 0,
     ", wiersz 3: oznaczenie „ABCDEF” w kolumnie UNIQUE nie jest 1 do 5 liter łacińskich"},
    {"UniqueEmpty", "VKM,UNIQUE,Name,Country,Status\nAB,,X,PL,In use\n", 0,
     ", wiersz 2: brak oznaczenia w kolumnie UNIQUE"},
    {"UniqueWithDigit", "VKM,UNIQUE,Name,Country,Status\nAB1,AB1,X,PL,In use\n", 0,
     ", wiersz 2: oznaczenie „AB1” w kolumnie UNIQUE"},
    {"NoCountry", "VKM,UNIQUE,Name,Country,Status\nAB,AB,X,,In use\n", 0,
     ", wiersz 2: kraj „” nie jest kodem z 2 lub 3 liter"},
    {"NotUtf8", "VKM,UNIQUE,Name,Country,Status\nAB,AB,Sp\xF3\xB3ka,PL,In use\n", 0,
     ", wiersz 2: znaki spoza UTF-8; zapisz arkusz jako CSV w UTF-8"},
    {"NewerWorkbook", "PK\x03\x04rest of a zip", 0, ": to skoroszyt .xlsx"},
    {"BrokenWorkbook", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 and nothing of a workbook", 0,
     ": skoroszyt .xls, którego nie da się odczytać"},
    {"Binary",
     "\x7F"
     "ELF\x02\x01\x01\0\0\0",
     10, ": ani skoroszyt .xls, ani tekst CSV lub TSV"},
    {"Empty", "", 0, ": to nie wykaz oznaczeń dysponentów"},
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class RegisterFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(RegisterFaultTest, IsToldByFileAndRow) {
  const scratch::TempDir dir("keepers");
  const std::string path = (dir.Path() / "wykaz.csv").string();
  const Fault& fault = GetParam();
  WriteBytes(path,
             std::string_view(fault.bytes, fault.size ? fault.size : std::strlen(fault.bytes)));
  const std::variant<KeeperRegister, RegisterFailure> read = ReadRegisterFile(path, "");
  ASSERT_TRUE(std::holds_alternative<RegisterFailure>(read));
  const std::string& message = std::get<RegisterFailure>(read).message;
  EXPECT_EQ(message.find("plik „" + path + "”" + fault.message), 0u) << message;
}

INSTANTIATE_TEST_SUITE_P(Files, RegisterFaultTest, ::testing::ValuesIn(kFaults),
                         testing::CaseName());

TEST(RegisterFile, ThatCannotBeOpenedIsNamed) {
  const std::variant<KeeperRegister, RegisterFailure> read =
      ReadRegisterFile("/nonexistent/vkm.xls", "");
  ASSERT_TRUE(std::holds_alternative<RegisterFailure>(read));
  EXPECT_EQ(std::get<RegisterFailure>(read).message,
            "plik „/nonexistent/vkm.xls”: No such file or directory");
}

}  // namespace
}  // namespace trevo
