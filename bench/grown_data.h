#pragma once
// Reference files grown as a maintainer adding data might grow them: records that never match
// the number searched for, copied from the bundled file, placed ahead of the real ones.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace trevo::bench {

// The freight number every benchmark decodes: its administration is "51", its category 3 and
// its type number 3320.
inline constexpr std::string_view kFreightNumber = "315133201980";
inline constexpr std::string_view kAdministrationCode = "51";
inline constexpr std::string_view kSeriesFile = "ser_3kr.txt";
inline constexpr int kTypeNumber = 3320;

std::filesystem::path BundledData();  // the staged bazy/
std::filesystem::path StagedProgram();
std::filesystem::path StagedHelp();  // the staged pomoc/

std::string ReadWhole(const std::filesystem::path& path);
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

using LineTest = std::function<bool(std::string_view line)>;

// The lines of `source` that `wanted` refuses, repeated until `bytes` are reached; then the
// whole of `source`, or with `only_first_wanted` its first wanted line alone.
std::string GrownFile(std::string_view source, std::size_t bytes, const LineTest& wanted,
                      bool only_first_wanted);

bool AdministrationLineMatches(std::string_view line);  // key "51"
bool SeriesLineMatches(std::string_view line);          // a range over 3320

// A directory to start the program in: bazy/ with the administrations file and the series file
// of the number grown to `bytes` each (the bundled files when 0), pomoc/ the staged one.
// Removed with the object.
class DataDirectory {
 public:
  explicit DataDirectory(std::size_t bytes);
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  scratch::TempDir dir_{"bench"};
};

// Megabytes from the environment variable `name`, or `fallback`: the CI's brief runs use
// small files.
std::size_t MegabytesFrom(const char* name, std::size_t fallback);

}  // namespace trevo::bench
