#include "lookup/reference_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace trevo {

namespace {

// The system wants a terminated name; a name is a text, so 255 characters at most.
std::array<char, Text::kCapacity + 1> TerminatedName(std::string_view name) {
  std::array<char, Text::kCapacity + 1> path{};
  Text(name).View().copy(path.data(), Text::kCapacity);
  return path;
}

int OpenDirectory(std::uint16_t segment) {
  const int fd = ::openat(AT_FDCWD, TerminatedName(kReferenceDirectory).data(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    RuntimeErrorFromErrno(FileStep::kOpenDirectory, errno, {segment, places::kOpenDirectoryStep});
  return fd;
}

// A directory opens for reading here but not as a file of the reference data: it is refused at
// the opening, with access denied, and not later by the first read.
int OpenFile(int directory_fd, std::string_view file_name, std::uint16_t segment) {
  const ErrorPlace place{segment, places::kOpenFileStep};
  const int fd = ::openat(directory_fd, TerminatedName(file_name).data(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RuntimeErrorFromErrno(FileStep::kOpenFile, errno, place);
  struct stat status {};
  if (::fstat(fd, &status) != 0) RuntimeErrorFromErrno(FileStep::kOpenFile, errno, place);
  if (S_ISDIR(status.st_mode)) RuntimeErrorFromErrno(FileStep::kOpenFile, EISDIR, place);
  return fd;
}

void CloseChecked(int& fd, ErrorPlace place) {
  const int closing = fd;
  fd = -1;
  if (::close(closing) != 0) RuntimeErrorFromErrno(FileStep::kClose, errno, place);
}

}  // namespace

ReferenceFile::ReferenceFile(std::string_view file_name, std::uint16_t segment)
    : subject_(file_name),
      segment_(segment),
      directory_fd_(OpenDirectory(segment)),
      file_fd_(OpenFile(directory_fd_, file_name, segment)),
      reader_(file_fd_, {segment, places::kReadStep}) {}

ReferenceFile::~ReferenceFile() {
  if (file_fd_ >= 0) ::close(file_fd_);
  if (directory_fd_ >= 0) ::close(directory_fd_);
}

void ReferenceFile::Close() {
  CloseChecked(file_fd_, {segment_, places::kCloseFileStep});
  CloseChecked(directory_fd_, {segment_, places::kCloseDirectoryStep});
}

}  // namespace trevo
