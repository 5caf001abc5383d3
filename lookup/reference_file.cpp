/*
 * Opens a reference file in two steps, its directory relative to a process-wide folder descriptor
 * and the file relative to that directory, then reads it through a buffering TextFile. A failed
 * step is reported under the caller's segment with the step's own offset. UseDataFolder affects
 * only the files constructed after it.
 */
#include "lookup/reference_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "console/data_files.h"

namespace trevo {

namespace {

int g_data_folder = AT_FDCWD;

// The system wants a terminated name; a name is a text, so 255 characters at most.
std::array<char, Text::kCapacity + 1> TerminatedName(std::string_view name) {
  // The zero fill leaves a terminator, since the copy takes at most 255 of the 256 characters.
  std::array<char, Text::kCapacity + 1> path{};
  Text(name).View().copy(path.data(), Text::kCapacity);
  return path;
}

UniqueFd OpenDirectory(std::uint16_t segment) {
  int error = 0;
  UniqueFd directory =
      OpenDirectoryHandle(g_data_folder, TerminatedName(kReferenceDirectory).data(), error);
  if (!directory.Valid())
    RuntimeErrorFromErrno(FileStep::kOpenDirectory, error, {segment, places::kOpenDirectoryStep});
  return directory;
}

UniqueFd OpenFile(const UniqueFd& directory, std::string_view file_name, std::uint16_t segment) {
  int error = 0;
  UniqueFd file = OpenRegularFile(directory.Get(), TerminatedName(file_name).data(), error);
  if (!file.Valid())
    RuntimeErrorFromErrno(FileStep::kOpenFile, error, {segment, places::kOpenFileStep});
  return file;
}

void CloseChecked(UniqueFd& fd, ErrorPlace place) {
  if (const int error = fd.Close(); error != 0)
    RuntimeErrorFromErrno(FileStep::kClose, error, place);
}

}  // namespace

void UseDataFolder(int folder_fd) {
  g_data_folder = folder_fd;
}

// Members are initialised in declaration order, which must stay: file_ opens through directory_,
// and reader_ takes file_'s descriptor.
ReferenceFile::ReferenceFile(std::string_view file_name, std::uint16_t segment)
    : subject_(file_name),
      segment_(segment),
      directory_(OpenDirectory(segment)),
      file_(OpenFile(directory_, file_name, segment)),
      reader_(file_.Get(), {segment, places::kReadStep}) {}

void ReferenceFile::StartAt(std::uint64_t offset) {
  // This moves the descriptor only; characters already in the reader's buffer would still be
  // delivered first.
  if (::lseek(file_.Get(), static_cast<off_t>(offset), SEEK_SET) < 0)
    RuntimeErrorFromErrno(FileStep::kRead, errno, {segment_, places::kReadStep});
}

void ReferenceFile::Close() {
  CloseChecked(file_, {segment_, places::kCloseFileStep});
  CloseChecked(directory_, {segment_, places::kCloseDirectoryStep});
}

}  // namespace trevo
