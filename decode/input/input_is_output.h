#pragma once
// A run whose output goes into the file it reads would read its own output as numbers (the
// grouped numbers are numbers again) and fill the disk; it is refused, as cat refuses it.
namespace trevo {

// True when both descriptors are the same regular file.
bool IsSameRegularFile(int input_fd, int output_fd);

}  // namespace trevo
