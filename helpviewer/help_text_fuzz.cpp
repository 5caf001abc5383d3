// libFuzzer target: any bytes as a help file, loaded and cut into screen lines as the viewer
// does. No screen line may be wider than the screen or hold a line end, a tab or the end mark.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "helpviewer/help_text.h"
#include "tests/support/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const trevo::testing::MemoryFile file(
      "fuzz", std::string_view(reinterpret_cast<const char*>(data), size));
  const trevo::viewer::LoadedText text = trevo::viewer::LoadHelpText(file.Path());
  if (text.error != 0) __builtin_trap();
  for (const std::string& line : text.lines) {
    if (line.size() > trevo::viewer::kScreenWidth) __builtin_trap();
    if (line.find_first_of(std::string("\r\n\t\x1A", 4)) != std::string::npos) __builtin_trap();
  }
  return 0;
}
