#pragma once
// Writing to a descriptor, whole, and the program's one-line messages on standard error.
#include <string>
#include <string_view>

namespace trevo {

// All of `bytes`, or the errno of the write that stopped it (0 when all went out; EIO for a
// write of nothing, which would otherwise never end).
int WriteFully(int fd, std::string_view bytes);

// "trevolankusmirado: " `message` and a line end, on `error_fd`, the message made printable
// (the names in it are the user's); nothing more can be done when that fails.
void TellUser(int error_fd, std::string_view message);
// The same line appended to `out`, for a run that writes its messages a block at a time.
void AppendUserLine(std::string& out, std::string_view message);

// The message of a failed write to standard output and the output failure's exit status.
[[noreturn]] void EndOnOutputFailure(int error_fd, int errno_value);

}  // namespace trevo
