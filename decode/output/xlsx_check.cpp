/*
 * Checks a finished xlsx file through its descriptor and answers with the first fault found,
 * worded in Polish, or with nothing. The directory at the end of the zip is read first and becomes
 * a list of parts, which is searched for missing and empty ones. Only then are the sheets
 * inflated, one at a time and in pieces, so that a large sheet is not held in memory whole. Reads
 * go by offset, so the descriptor's file position is neither used nor moved.
 */
#include "decode/output/xlsx_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace trevo {

namespace {

// The zip format's records (PKWARE's APPNOTE.TXT, 4.3): the end of the central directory, its
// entries, and the header before each part's data.
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kEntrySize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr int kDeflated = 8;

// The parts without which no spreadsheet opens the file; the sheets are asked for by number.
constexpr std::array<std::string_view, 4> kNeededParts = {"[Content_Types].xml", "_rels/.rels",
                                                          "xl/workbook.xml", "xl/styles.xml"};

// The trailing space keeps out elements whose names only begin the same way, such as rowBreaks.
constexpr std::string_view kRowStart = "<row ";
constexpr std::string_view kSheetEnd = "</worksheet>";

// Reads a little-endian number by taking the last byte first: 50 4b 05 06 gives 0x06054b50. At
// most four bytes fit the result.
std::uint32_t Little(const unsigned char* at, std::size_t bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = bytes; i-- > 0;) value = (value << 8) | at[i];
  return value;
}

// Fills the buffer completely or fails. pread may return fewer bytes than asked, so the loop asks
// for the rest from where it stopped; end of file before size bytes counts as failure, and size 0
// succeeds without a read.
bool ReadAt(int fd, std::uint64_t offset, unsigned char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd, into + done, size - done, static_cast<off_t>(offset + done));
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

struct Part {
  std::string name;
  int method = 0;
  std::uint32_t crc = 0;
  std::uint64_t packed = 0;
  std::uint64_t size = 0;
  std::uint64_t local = 0;  // where its local header starts
};

// The central directory's entries; none when the file does not end as a zip.
std::optional<std::vector<Part>> ReadDirectory(int fd) {
  struct stat file {};
  if (::fstat(fd, &file) != 0 || static_cast<std::size_t>(file.st_size) < kEndSize)
    return std::nullopt;
  const auto length = static_cast<std::uint64_t>(file.st_size);
  const std::uint64_t tail = std::min<std::uint64_t>(length, kEndSize + kLongestComment);
  std::vector<unsigned char> end(tail);
  if (!ReadAt(fd, length - tail, end.data(), end.size())) return std::nullopt;
  // Starts one past the last place a record fits, as the loop steps back before it looks: in a
  // 100-byte file the first place tried is 78.
  std::size_t at = end.size() - kEndSize + 1;
  do {
    --at;
  } while (at > 0 && Little(&end[at], 4) != kEndSignature);
  if (Little(&end[at], 4) != kEndSignature) return std::nullopt;
  const std::size_t count = Little(&end[at + 10], 2);
  const std::uint64_t directory_size = Little(&end[at + 12], 4);
  const std::uint64_t directory_at = Little(&end[at + 16], 4);
  // Both come from 32-bit fields, so the 64-bit sum cannot wrap, and the buffer allocated next is
  // never larger than the file.
  if (directory_at + directory_size > length) return std::nullopt;
  std::vector<unsigned char> directory(directory_size);
  if (!ReadAt(fd, directory_at, directory.data(), directory.size())) return std::nullopt;
  std::vector<Part> parts;
  std::size_t next = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (next + kEntrySize > directory.size()) return std::nullopt;
    const unsigned char* entry = &directory[next];
    if (Little(entry, 4) != kEntrySignature) return std::nullopt;
    const std::size_t name_size = Little(entry + 28, 2);
    // The extra field and comment are stepped over; if they run past the directory, the size check
    // at the next entry stops the walk.
    const std::size_t skipped = Little(entry + 30, 2) + Little(entry + 32, 2);
    if (next + kEntrySize + name_size > directory.size()) return std::nullopt;
    Part part;
    part.name.assign(reinterpret_cast<const char*>(entry + kEntrySize), name_size);  // NOLINT
    part.method = static_cast<int>(Little(entry + 10, 2));
    part.crc = Little(entry + 16, 4);
    part.packed = Little(entry + 20, 4);
    part.size = Little(entry + 24, 4);
    part.local = Little(entry + 42, 4);
    parts.push_back(std::move(part));
    next += kEntrySize + name_size + skipped;
  }
  return parts;
}

// What a sheet's XML held when inflated.
struct SheetRead {
  bool whole = false;  // inflated to its end, its size and checksum those the directory says
  bool ends_as_sheet = false;
  std::size_t rows = 0;
};

// Early returns leave whole false, which the caller reports as a cut sheet.
SheetRead InflateSheet(int fd, const Part& part, const Inflater& zlib) {
  SheetRead read;
  std::array<unsigned char, kLocalSize> local{};
  if (part.method != kDeflated || !ReadAt(fd, part.local, local.data(), local.size()) ||
      Little(local.data(), 4) != kLocalSignature)
    return read;
  // The name and extra lengths are taken from the local header, since its extra field may differ
  // in length from the directory's.
  std::uint64_t at = part.local + kLocalSize + Little(&local[26], 2) + Little(&local[28], 2);
  z_stream stream{};
  // Negative window bits mean raw deflate: zip parts carry no zlib header or checksum, hence the
  // CRC is computed here.
  if (zlib.init(&stream, -MAX_WBITS, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK)
    return read;
  constexpr std::size_t kChunk = 64 * 1024;
  std::vector<unsigned char> in(kChunk);
  std::vector<unsigned char> out(kChunk);
  std::uint64_t left = part.packed;
  std::uint64_t size = 0;
  uLong crc = zlib.crc32(0, nullptr, 0);
  // The last bytes of the output so far: a row's start may straddle two pieces of it, and the
  // sheet's end is looked for at the very end.
  std::string carried;
  std::string tail;
  int status = Z_OK;
  while (status == Z_OK) {
    if (stream.avail_in == 0) {
      const auto take = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
      if (take == 0 || !ReadAt(fd, at, in.data(), take)) break;
      at += take;
      left -= take;
      stream.next_in = in.data();
      stream.avail_in = static_cast<uInt>(take);
    }
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    status = zlib.inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const std::size_t made = out.size() - stream.avail_out;
    crc = zlib.crc32(crc, out.data(), static_cast<uInt>(made));
    size += made;
    const std::string_view piece(reinterpret_cast<const char*>(out.data()), made);  // NOLINT
    // If one piece ends in <ro and the next begins with w r=, the four bytes kept join them into a
    // single match.
    carried += piece;
    for (std::size_t found = carried.find(kRowStart); found != std::string::npos;
         found = carried.find(kRowStart, found + kRowStart.size()))
      ++read.rows;
    // Fewer bytes kept than a row's start has, so that none is counted twice.
    carried.erase(0, carried.size() - std::min(carried.size(), kRowStart.size() - 1));
    tail += piece;
    // Keeps 14 bytes: the 12 of the closing tag and room for two line-end bytes after it, which
    // are stripped after the loop.
    tail.erase(0, tail.size() - std::min(tail.size(), kSheetEnd.size() + 2));
  }
  while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
  read.ends_as_sheet = tail.ends_with(kSheetEnd);
  zlib.end(&stream);
  // Input that runs out early leaves status at Z_OK, so it fails here even if the sizes agree.
  read.whole = status == Z_STREAM_END && size == part.size && crc == part.crc;
  return read;
}

std::string Quoted(std::string_view name) {
  return "„" + std::string(name) + "”";
}

}  // namespace

std::optional<std::string> WorkbookFault(int fd, std::span<const std::size_t> rows_of_sheets,
                                         const Inflater& zlib) {
  const std::optional<std::vector<Part>> parts = ReadDirectory(fd);
  if (!parts) return "plik nie kończy się spisem archiwum zip";
  const auto find = [&parts](std::string_view name) -> const Part* {
    const auto it = std::find_if(parts->begin(), parts->end(),
                                 [name](const Part& part) { return part.name == name; });
    return it == parts->end() ? nullptr : &*it;
  };
  for (const std::string_view needed : kNeededParts)
    if (find(needed) == nullptr) return "brak części " + Quoted(needed);
  for (const Part& part : *parts)
    if (part.size == 0 || part.packed == 0) return "część " + Quoted(part.name) + " jest pusta";
  for (std::size_t sheet = 0; sheet < rows_of_sheets.size(); ++sheet) {
    // Sheet parts are numbered from 1, so the row count at index 0 belongs to sheet1.xml.
    const std::string name = "xl/worksheets/sheet" + std::to_string(sheet + 1) + ".xml";
    const Part* part = find(name);
    if (part == nullptr) return "brak części " + Quoted(name);
    const SheetRead read = InflateSheet(fd, *part, zlib);
    // A wrong checksum or a method other than deflate gets this same message.
    if (!read.whole || !read.ends_as_sheet) return "część " + Quoted(name) + " jest ucięta";
    if (read.rows != rows_of_sheets[sheet])
      return "arkusz " + std::to_string(sheet + 1) + " ma " + std::to_string(read.rows) +
             " wierszy zamiast " + std::to_string(rows_of_sheets[sheet]);
  }
  return std::nullopt;
}

}  // namespace trevo
