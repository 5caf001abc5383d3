#pragma once
// How the program opens its data, "bazy" and "pomoc" and the files in them: a directory as a
// handle that, like `cd`, needs only the right to search it, and a file only when it is a
// regular file, without ever blocking on a pipe, a device or a terminal put in its place.
#include <cerrno>

#include "console/unique_fd.h"

namespace trevo {

// The error a file that is no regular file (a pipe, a device, a socket) is refused with.
inline constexpr int kNotARegularFile = ENODEV;

// The directory `name`, relative to the directory `at_fd` (AT_FDCWD for the current one),
// entered at once: a directory that may not be searched fails here, not at its first file.
// On failure the handle is invalid and `error` holds the errno.
UniqueFd OpenDirectoryHandle(int at_fd, const char* name, int& error);

// The file `name` in the directory `directory_fd`, for reading. A directory is refused with
// EISDIR, anything else that is no regular file with kNotARegularFile.
UniqueFd OpenRegularFile(int directory_fd, const char* name, int& error);

}  // namespace trevo
