/*
 * Opens the data folder, turns it down when the line-ending check objects, and points the lookups
 * at it while a DataRun lives. The descriptor stays owned by the DataFolder, which therefore has
 * to outlive the run. Small checks on descriptors, colours and write errors complete it.
 */
#include "decode/command_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/data_files.h"
#include "decode/process/fd_write.h"
#include "decode/process/line_end_check.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {}  // namespace

int DataFolder::Fd() const {
  // With AT_FDCWD, openat resolves relative names against the current folder, so callers need no
  // separate case.
  return handle.Valid() ? handle.Get() : AT_FDCWD;
}

// Compares device and inode, not names, so a hard link matches too; a failed lookup gives none,
// just like no match.
std::optional<std::string> DataFolder::FileThatIs(int fd) const {
  struct stat written {};
  if (::fstat(fd, &written) != 0) return std::nullopt;
  const std::string folder(kReferenceDirectory);
  const int folder_fd = ::openat(Fd(), folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return std::nullopt;
  DIR* listing = ::fdopendir(folder_fd);
  // Only a successful fdopendir hands folder_fd over to closedir.
  if (listing == nullptr) {
    ::close(folder_fd);
    return std::nullopt;
  }
  std::optional<std::string> same;
  while (const dirent* entry = ::readdir(listing)) {
    struct stat file {};
    // Flags 0 follow symbolic links, so a link here counts as its target.
    if (::fstatat(::dirfd(listing), entry->d_name, &file, 0) == 0 && S_ISREG(file.st_mode) &&
        file.st_dev == written.st_dev && file.st_ino == written.st_ino) {
      same = prefix + folder + "/" + entry->d_name;
      break;
    }
  }
  ::closedir(listing);
  return same;
}

std::optional<DataFolder> OpenDataFolder(const std::optional<std::string>& name, int caller_fd,
                                         int error_fd) {
  DataFolder folder;
  if (name) {
    int error = 0;
    folder.handle = OpenDirectoryHandle(caller_fd, name->c_str(), error);
    if (!folder.handle.Valid()) {
      TellUser(error_fd,
               "nie można otworzyć katalogu danych " + *name + ": " + std::strerror(error));
      return std::nullopt;
    }
    folder.prefix = *name + "/";
  } else {
    folder.prefix = CurrentFolderPrefix();
  }
  if (NameFilesWithoutCrLf(folder.Fd(), error_fd, folder.prefix)) return std::nullopt;
  return folder;
}

DataRun::DataRun(const DataFolder& folder) : failures_(folder.prefix) {
  UseDataFolder(folder.Fd());
  UseSeriesIndex(&series_index_);
}

// The body runs before members are destroyed, so series_index_ is unhooked while it still exists.
DataRun::~DataRun() {
  UseSeriesIndex(nullptr);
  UseDataFolder(AT_FDCWD);
}

bool ColoursWanted(bool terminal_has_colours, int output_fd, ColourChoice asked) {
  if (asked != ColourChoice::kAuto) return asked == ColourChoice::kAlways;
  const char* no_colour = std::getenv("NO_COLOR");
  // NO_COLOR=0 also turns colours off: only emptiness is tested, not the value.
  return terminal_has_colours && ::isatty(output_fd) == 1 &&
         (no_colour == nullptr || *no_colour == '\0');
}

bool IsOpen(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

std::string OutputFailureMessage(int errno_value) {
  return std::string("nie można pisać na standardowe wyjście: ") + std::strerror(errno_value);
}

}  // namespace trevo
