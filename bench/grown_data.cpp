/*
 * Builds benchmark input by enlarging copies of the bundled reference files while the record
 * searched for stays at the end. A line test splits a file's lines into filler and wanted ones,
 * and the filler is repeated in front until the size is reached. DataDirectory applies this to two
 * files in its own directory, so the staged originals stay as they were. The line helpers return
 * views, so the text they cut must outlive them.
 */
#include "bench/grown_data.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace trevo::bench {

namespace {

// A final line break adds no empty line, so "a\r\nb\r\n" gives two lines; blank lines in between
// are kept.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find("\r\n");
    lines.push_back(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

// Counts from 0: index 1 of "3300;3350;x" is "3350". A field past the end comes back empty, just
// like one that is there but empty.
std::string_view FieldOf(std::string_view line, int index) {
  for (int i = 0; i < index; ++i) {
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return {};
    line.remove_prefix(semicolon + 1);
  }
  return line.substr(0, line.find(';'));
}

// Text that does not start with a number, or overflows int, leaves -1.
int NumberOf(std::string_view text) {
  int value = -1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::filesystem::path BundledData() {
  return std::filesystem::path(TREVO_BENCH_STAGE_DIR) / "bazy";
}
std::filesystem::path StagedHelp() {
  return std::filesystem::path(TREVO_BENCH_STAGE_DIR) / "pomoc";
}
std::filesystem::path StagedProgram() {
  return TREVO_BENCH_PROGRAM;
}

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Compares the whole field, so a line starting "510;" is refused.
bool AdministrationLineMatches(std::string_view line) {
  return FieldOf(line, 0) == kAdministrationCode;
}

// Both ends count: 3300 to 3320 matches. An unreadable upper end becomes -1 and refuses the line.
bool SeriesLineMatches(std::string_view line) {
  return NumberOf(FieldOf(line, 0)) <= kTypeNumber && kTypeNumber <= NumberOf(FieldOf(line, 1));
}

std::string GrownFile(std::string_view source, std::size_t bytes, const LineTest& wanted,
                      bool only_first_wanted) {
  std::vector<std::string_view> filler;
  std::string_view first_wanted;
  for (const std::string_view line : LinesOf(source)) {
    if (!wanted(line))
      filler.push_back(line);
    else if (first_wanted.empty())
      first_wanted = line;
  }
  if (filler.empty() || first_wanted.empty()) throw std::runtime_error("nothing to grow from");
  std::string grown;
  grown.reserve(bytes + source.size());
  // Stops at the first line that reaches the size, so the filler overshoots by less than one line.
  for (std::size_t i = 0; grown.size() < bytes; i = (i + 1) % filler.size())
    grown.append(filler[i]).append("\r\n");
  if (only_first_wanted)
    grown.append(first_wanted).append("\r\n");
  else
    grown.append(source);
  return grown;
}

DataDirectory::DataDirectory(std::size_t bytes) {
  std::filesystem::copy(BundledData(), Path() / "bazy");
  std::filesystem::create_directory_symlink(StagedHelp(), Path() / "pomoc");
  if (bytes == 0) return;
  const auto grow = [&](std::string_view name, const LineTest& wanted) {
    const std::filesystem::path file = Path() / "bazy" / name;
    // The old content is read completely before WriteWhole truncates the same file.
    WriteWhole(file, GrownFile(ReadWhole(file), bytes, wanted, false));
  };
  grow("zarz.txt", AdministrationLineMatches);
  grow(kSeriesFile, SeriesLineMatches);
}

std::size_t MegabytesFrom(const char* name, std::size_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return static_cast<std::size_t>(std::strtoul(text, nullptr, 10));
}

}  // namespace trevo::bench
