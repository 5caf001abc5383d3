// A finished workbook read back: one the library wrote whole passes, and zips with a part
// empty, missing or cut, or a sheet short of its rows, are named for what is wrong. The
// library's own lines are kept off standard error, its system reason kept for the message.
#include "decode/output/xlsx_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decode/output/xlsx_messages.h"
#include "decode/output/xlsx_workbook.h"
#include "tests/support/memory_file.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

const Inflater kZlib{&::inflateInit2_, &::inflate, &::inflateEnd, &::crc32};

void Little(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Deflated(std::string_view text) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));  // NOLINT
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());  // NOLINT
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

struct Entry {
  std::string name;
  std::string text;
  std::optional<std::uint32_t> crc = std::nullopt;  // a wrong one, when given
};

// A zip as the library writes one: each part deflated, then the central directory.
std::string Zip(const std::vector<Entry>& entries) {
  std::string zip;
  std::string directory;
  for (const Entry& entry : entries) {
    const std::string packed = entry.text.empty() ? "" : Deflated(entry.text);
    const auto crc = entry.crc.value_or(static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(entry.text.data()),  // NOLINT
                static_cast<uInt>(entry.text.size()))));
    const auto offset = static_cast<std::uint32_t>(zip.size());
    std::string common;
    Little(common, 20, 2);  // version needed
    Little(common, 0, 2);   // flags
    Little(common, 8, 2);   // deflated
    Little(common, 0, 4);   // time and date
    Little(common, crc, 4);
    Little(common, static_cast<std::uint32_t>(packed.size()), 4);
    Little(common, static_cast<std::uint32_t>(entry.text.size()), 4);
    Little(common, static_cast<std::uint32_t>(entry.name.size()), 2);
    Little(common, 0, 2);  // extra
    Little(zip, 0x04034b50, 4);
    zip += common;
    zip += entry.name;
    zip += packed;
    Little(directory, 0x02014b50, 4);
    Little(directory, 20, 2);  // version made by
    directory += common;
    Little(directory, 0, 2);  // comment
    Little(directory, 0, 2);  // disk
    Little(directory, 0, 2);  // internal attributes
    Little(directory, 0, 4);  // external attributes
    Little(directory, offset, 4);
    directory += entry.name;
  }
  const auto directory_at = static_cast<std::uint32_t>(zip.size());
  zip += directory;
  Little(zip, 0x06054b50, 4);
  Little(zip, 0, 4);  // disks
  Little(zip, static_cast<std::uint32_t>(entries.size()), 2);
  Little(zip, static_cast<std::uint32_t>(entries.size()), 2);
  Little(zip, static_cast<std::uint32_t>(directory.size()), 4);
  Little(zip, directory_at, 4);
  Little(zip, 0, 2);
  return zip;
}

std::string SheetXml(int rows, bool whole = true) {
  std::string xml = "<?xml version=\"1.0\"?>\n<worksheet><sheetData>";
  for (int row = 1; row <= rows; ++row)
    xml += R"(<row r=")" + std::to_string(row) + R"("><c r="A)" + std::to_string(row) +
           R"(" t="inlineStr"><is><t>315153001237</t></is></c></row>)";
  if (whole) xml += "</sheetData></worksheet>\n";
  return xml;
}

std::vector<Entry> WholeWorkbook(const std::string& sheet) {
  return {{"[Content_Types].xml", "<Types/>"},
          {"_rels/.rels", "<Relationships/>"},
          {"xl/workbook.xml", "<workbook/>"},
          {"xl/styles.xml", "<styleSheet/>"},
          {"xl/worksheets/sheet1.xml", sheet}};
}

std::optional<std::string> FaultOf(const std::string& zip, std::vector<std::size_t> rows) {
  const testing::MemoryFile file("workbook", zip);
  return WorkbookFault(file.Fd(), rows, kZlib);
}

TEST(WorkbookFault, NamesWhatIsWrongWithTheZip) {
  // Rows beyond one block of inflated output, so that counting goes across pieces of it.
  const std::string sheet = SheetXml(3000);
  std::vector<Entry> empty_part = WholeWorkbook(sheet);
  empty_part[0].text.clear();
  std::vector<Entry> no_styles = WholeWorkbook(sheet);
  no_styles.erase(no_styles.begin() + 3);
  std::vector<Entry> wrong_crc = WholeWorkbook(sheet);
  wrong_crc[4].crc = 1;
  const std::string whole = Zip(WholeWorkbook(sheet));
  const struct {
    const char* name;
    std::string zip;
    std::size_t rows;
    std::optional<std::string> fault;
  } cases[] = {
      {"whole", whole, 3000, std::nullopt},
      {"a row short", whole, 3001, "arkusz 1 ma 3000 wierszy zamiast 3001"},
      {"empty part", Zip(empty_part), 3000, "część „[Content_Types].xml” jest pusta"},
      {"missing part", Zip(no_styles), 3000, "brak części „xl/styles.xml”"},
      {"sheet cut", Zip(WholeWorkbook(SheetXml(3000, false))), 3000,
       "część „xl/worksheets/sheet1.xml” jest ucięta"},
      {"checksum", Zip(wrong_crc), 3000, "część „xl/worksheets/sheet1.xml” jest ucięta"},
      {"no directory", whole.substr(0, whole.size() - 10), 3000,
       "plik nie kończy się spisem archiwum zip"},
      {"nothing", "", 3000, "plik nie kończy się spisem archiwum zip"},
  };
  for (const auto& c : cases) EXPECT_EQ(FaultOf(c.zip, {c.rows}), c.fault) << c.name;
  EXPECT_EQ(FaultOf(whole, {3000, 2}), "brak części „xl/worksheets/sheet2.xml”");
}

// What the library writes is read back by the same check: a workbook of two sheets is whole,
// and the rows the sheets hold are the rows that had a cell.
TEST(XlsxWorkbook, WritesAWorkbookItsCheckPasses) {
  const testing::ScratchDir dir;
  XlsxWorkbook workbook("numery.xlsx");
  const std::array<std::string_view, 2> header = {"numer", "stacja"};
  workbook.StartSheet("Numery", header);
  const std::array<std::string_view, 2> row = {"315153001237", "Gdynia"};
  for (int i = 0; i < 5000; ++i) workbook.Row(row, i % 7 == 0);
  const std::array<std::string_view, 2> empty = {"", ""};
  workbook.Row(empty, false);  // no cell: no row in the sheet
  workbook.StartSheet("Podsumowanie", header);
  workbook.CountRow("numery", "przeczytane", 5000);
  EXPECT_EQ(workbook.Close(), std::nullopt);
  const int fd = ::open("numery.xlsx", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::array<std::size_t, 2> rows = {5001, 2};
  EXPECT_EQ(WorkbookFault(fd, rows, kZlib), std::nullopt);
  ::close(fd);
}

TEST(XlsxMessages, KeepsTheLibrarysLinesOffStandardError) {
  int caught[2];
  ASSERT_EQ(::pipe2(caught, O_CLOEXEC | O_NONBLOCK), 0);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(caught[1], STDERR_FILENO);
  {
    const XlsxMessages messages;
    EXPECT_EQ(messages.SystemReason(), "");
    {
      const XlsxMessages::Quiet quiet(messages);
      std::fprintf(stderr,
                   "[ERROR] workbook_close(): Error creating 'x'. System error = Success\n");
      std::fprintf(stderr,
                   "[ERROR] workbook_close(): Zip ZIP_ERRNO error while creating xlsx "
                   "file 'x'. System error = No space left on device\n");
    }
    EXPECT_EQ(messages.SystemReason(), "No space left on device");
    std::fprintf(stderr, "ours\n");
  }
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::array<char, 256> seen{};
  const ssize_t got = ::read(caught[0], seen.data(), seen.size());
  EXPECT_EQ(std::string(seen.data(), got > 0 ? static_cast<std::size_t>(got) : 0), "ours\n");
  ::close(caught[0]);
  ::close(caught[1]);
}

}  // namespace
}  // namespace trevo
