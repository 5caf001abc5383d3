#include "decode/process/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace trevo {

namespace {

// The temporary file of the run under way, for the end a termination takes.
std::string g_unfinished;

std::string Reason(int error) {
  return std::strerror(error);
}

// The mode a file made by ">" gets: 0666 less the umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The name the user gave, or the file a symbolic link of that name leads to: the link stays,
// the file behind it is replaced, as ">" writes into it.
std::optional<std::string> ReplacedPath(const std::string& name, std::string& error) {
  struct stat link {};
  if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
  char* real = ::realpath(name.c_str(), nullptr);
  if (real == nullptr) {
    error = Reason(errno);
    return std::nullopt;
  }
  std::string path(real);
  std::free(real);
  return path;
}

}  // namespace

std::unique_ptr<OutputFile> OutputFile::Open(const std::string& name, bool by_path,
                                             std::string& error) {
  std::unique_ptr<OutputFile> file(new OutputFile);
  struct stat found {};
  const bool exists = ::stat(name.c_str(), &found) == 0;
  if (!exists && errno != ENOENT) {
    error = Reason(errno);
    return nullptr;
  }
  if (exists && S_ISDIR(found.st_mode)) {
    error = Reason(EISDIR);
    return nullptr;
  }
  if (exists && !S_ISREG(found.st_mode)) {
    // A device, a FIFO or a socket: written as it is, never emptied.
    file->final_path_ = name;
    if (by_path) {
      file->write_path_ = name;
      return file;
    }
    file->write_ = UniqueFd(::open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!file->write_.Valid()) {
      error = Reason(errno);
      return nullptr;
    }
    return file;
  }
  const std::optional<std::string> target = ReplacedPath(name, error);
  if (!target) return nullptr;
  if (exists) {
    // Replacing a file is writing it: one that may not be written is not replaced either.
    if (::access(target->c_str(), W_OK) != 0) {
      error = Reason(errno);
      return nullptr;
    }
    file->existing_ =
        UniqueFd(::open(target->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  }
  const std::size_t slash = target->rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target->substr(0, slash + 1);
  file->folder_ = folder.empty() ? "." : folder;
  std::string temporary = folder + "." + target->substr(folder.size()) + ".XXXXXX";
  UniqueFd made(::mkostemp(temporary.data(), O_CLOEXEC));
  if (!made.Valid()) {
    error = Reason(errno);
    return nullptr;
  }
  g_unfinished = temporary;
  file->write_path_ = temporary;
  file->final_path_ = *target;
  file->replaces_ = true;
  if (::fchmod(made.Get(), exists ? found.st_mode & 07777 : NewFileMode()) != 0) {
    error = Reason(errno);
    return nullptr;
  }
  if (!by_path) file->write_ = std::move(made);
  return file;
}

OutputFile::~OutputFile() {
  if (!replaces_ || write_path_.empty()) return;
  ::unlink(write_path_.c_str());
  g_unfinished.clear();
}

std::optional<std::string> OutputFile::Commit() {
  if (!replaces_) return std::nullopt;
  // On the disk before it takes the name: a crash after the rename leaves the new file whole.
  UniqueFd written = write_.Valid() ? std::move(write_)
                                    : UniqueFd(::open(write_path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (written.Valid() && ::fsync(written.Get()) != 0 && errno != EINVAL) return Reason(errno);
  if (::rename(write_path_.c_str(), final_path_.c_str()) != 0) return Reason(errno);
  write_path_.clear();
  g_unfinished.clear();
  return std::nullopt;
}

void RemoveUnfinishedOutput() {
  if (!g_unfinished.empty()) ::unlink(g_unfinished.c_str());
}

}  // namespace trevo
