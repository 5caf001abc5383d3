// libFuzzer target: any bytes as a reference file, looked up end to end as the screens do it:
// the directory entered, the file opened, read and closed, the lines written to a page. The
// first byte picks the lookup and whether its first line states a unit, the next two are the
// code looked for.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp852.h"
#include "console/silent_terminal.h"
#include "decoding/reference_items.h"
#include "tests/support/memory_file.h"
#include "tests/support/temp_dir.h"

namespace trevo {
namespace {

constexpr auto kSpeedLabel = " ■ Prędkość:"_cp852;
constexpr auto kOtherLabel = " ■ Rodzaj:"_cp852;
constexpr LookupLine kSpeed{Field::kSpeed, kSpeedLabel.view(), " [km/h]"};
constexpr LookupLine kOther{Field::kCategory, kOtherLabel.view()};

// Each line written to the page as a screen lays it.
class PageSink final : public ItemSink {
 public:
  explicit PageSink(Console& console) : console_(console) {}
  void Line(const ItemLine& line) override {
    LayParts(console_, LinePartsOf(line));
    console_.NewLine();
  }

 private:
  Console& console_;
};

}  // namespace
}  // namespace trevo

// The lookups enter "bazy" in the current directory, a directory of the run's own removed at
// its end; the file itself is named by a path to a memory file, so that no input touches the
// disk.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const trevo::scratch::TempDir directory("lookup-fuzz");
  if (::chdir(directory.Path().c_str()) != 0 || ::mkdir("bazy", 0700) != 0) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string_view code(reinterpret_cast<const char*>(data + 1), 2);
  const trevo::testing::MemoryFile file(
      "fuzz", std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
  const std::string name = file.Path();

  trevo::SilentTerminal terminal;
  trevo::Console console(terminal);
  trevo::PageSink sink(console);
  console.MoveCursor(1, 5);
  if ((data[0] & 1) == 0)
    trevo::LookupReference(sink, trevo::kOther, code, name);
  else
    trevo::LookupReferencePair(sink, (data[0] & 2) != 0 ? trevo::kSpeed : trevo::kOther,
                               trevo::kOther, code, name);
  return 0;
}
