/*
 * Goes through the reference folder, reads the start of each ".txt" file and names on error_fd the
 * ones whose first LF has no CR before it. Later lines are not looked at, so a file with mixed
 * line ends is judged by its first.
 */
#include "decode/process/line_end_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

#include "console/data_files.h"
#include "decode/process/fd_write.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {

// The first line of a reference file is far shorter than this.
constexpr std::size_t kLookedAt = 4096;

// False also for a file that is empty, cannot be read or has no LF in its first 4096 bytes.
bool FirstLineEndsInLfAlone(int fd) {
  std::array<char, kLookedAt> start{};
  const ssize_t got = ::pread(fd, start.data(), start.size(), 0);
  if (got <= 0) return false;
  const void* found = std::memchr(start.data(), '\n', static_cast<std::size_t>(got));
  if (found == nullptr) return false;
  const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - start.data());
  // "A\r\n" has its LF at 2 and a CR at 1: false. "A\n" gives true. An LF at 0 has nothing before
  // it, and testing that first keeps at - 1 from wrapping round.
  return at == 0 || start[at - 1] != '\r';
}

}  // namespace

bool NameFilesWithoutCrLf(int data_folder_fd, int error_fd, std::string_view data_prefix) {
  const std::string folder(kReferenceDirectory);
  const int folder_fd =
      ::openat(data_folder_fd, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return false;
  // On success the listing owns folder_fd and closedir closes it; only after a failure is it
  // closed here.
  DIR* listing = ::fdopendir(folder_fd);
  if (listing == nullptr) {
    ::close(folder_fd);
    return false;
  }
  bool named = false;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!name.ends_with(".txt")) continue;
    int error = 0;
    const UniqueFd file = OpenRegularFile(::dirfd(listing), entry->d_name, error);
    if (!file.Valid() || !FirstLineEndsInLfAlone(file.Get())) continue;
    TellUser(error_fd, "plik danych " + std::string(data_prefix) + folder + "/" +
                           std::string(name) +
                           " ma wiersze zakończone samym LF, a nie CR LF: żaden jego kod nie "
                           "zostałby znaleziony (zapisz go z końcami wierszy CR LF)");
    named = true;
  }
  ::closedir(listing);
  return named;
}

}  // namespace trevo
