#pragma once
// A run whose output goes into the file it reads would read its own output as numbers (the
// grouped numbers are numbers again) and fill the disk; it is refused, as cat refuses it.
namespace trevo {

// True when both descriptors are the same regular file.
bool IsSameRegularFile(int input_fd, int output_fd);

// True when the file named `path` (from `folder_fd`) is the regular file open as `output_fd`.
// Asked of the name, not of an opened file: opening a FIFO to look at it would wake its writer
// and, once closed again, leave it writing to no reader, so that its numbers were lost.
bool NamesSameRegularFile(int folder_fd, const char* path, int output_fd);

}  // namespace trevo
