// libFuzzer target: any bytes as a help file, loaded and cut into screen lines as the viewer
// does. No screen line may be wider than the screen or hold a line end, a tab or the end mark.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "helpviewer/help_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  std::size_t written = 0;
  while (fd >= 0 && written < size) {
    const ssize_t got = ::write(fd, data + written, size - written);
    if (got <= 0) __builtin_trap();
    written += static_cast<std::size_t>(got);
  }
  if (fd < 0) __builtin_trap();
  const trevo::viewer::LoadedText text =
      trevo::viewer::LoadHelpText("/proc/self/fd/" + std::to_string(fd));
  ::close(fd);
  if (text.error != 0) __builtin_trap();
  for (const std::string& line : text.lines) {
    if (line.size() > trevo::viewer::kScreenWidth) __builtin_trap();
    if (line.find_first_of(std::string("\r\n\t\x1A", 4)) != std::string::npos) __builtin_trap();
  }
  return 0;
}
