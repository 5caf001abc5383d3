// libFuzzer target: any bytes as a reference file, looked up end to end as the screens do it:
// the directory entered, the file opened, read and closed, the lines written to a page. The
// first byte picks the lookup and whether its first line states a unit, the next two are the
// code looked for.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp852.h"
#include "lookup/reference_lookup.h"

namespace trevo {
namespace {

class NoTerminal final : public TerminalPort {
 public:
  PcKey WaitKey(const TextPage&) override { __builtin_trap(); }
  void ShowFrame(const TextPage&) override {}
  bool ShowsAnimations() const override { return false; }
  void Suspend() override {}
  void Resume() override {}
};

constexpr auto kSpeedLabel = " ■ Prędkość:"_cp852;
constexpr auto kOtherLabel = " ■ Rodzaj:"_cp852;
constexpr LookupLine kSpeed{"speed", kSpeedLabel.view(), " [km/h]"};
constexpr LookupLine kOther{"kind", kOtherLabel.view()};

}  // namespace
}  // namespace trevo

// The lookups enter "bazy" in the current directory; the file itself is named by an absolute
// path to a memory file, so that no input touches the disk.
namespace {
char g_directory[] = "/tmp/trevo-lookup-fuzz-XXXXXX";
void RemoveDirectory() {
  ::rmdir((std::string(g_directory) + "/bazy").c_str());
  ::rmdir(g_directory);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (::mkdtemp(g_directory) == nullptr || ::chdir(g_directory) != 0 || ::mkdir("bazy", 0700) != 0)
    __builtin_trap();
  std::atexit(RemoveDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string_view code(reinterpret_cast<const char*>(data + 1), 2);
  const int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  std::size_t written = 0;
  while (fd >= 0 && written < size - 3) {
    const ssize_t got = ::write(fd, data + 3 + written, size - 3 - written);
    if (got <= 0) __builtin_trap();
    written += static_cast<std::size_t>(got);
  }
  if (fd < 0) __builtin_trap();
  const std::string name = "/proc/self/fd/" + std::to_string(fd);

  trevo::NoTerminal terminal;
  trevo::Console console(terminal);
  trevo::ConsoleSink sink(console);
  console.MoveCursor(1, 5);
  if ((data[0] & 1) == 0)
    trevo::LookupReference(sink, trevo::kOther, code, name);
  else
    trevo::LookupReferencePair(sink, (data[0] & 2) != 0 ? trevo::kSpeed : trevo::kOther,
                               trevo::kOther, code, name);
  ::close(fd);
  return 0;
}
