// libFuzzer target: any bytes as a reference file, read by a script taken from the first byte.
// The readers must keep their limits and always make progress, and the search's shortcuts
// must agree with them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lookup/text_file.h"
#include "tests/support/memory_file.h"

using trevo::testing::MemoryFile;

namespace {

std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t script = data[0];
  const MemoryFile bytes("fuzz", Bytes(data + 1, size - 1));
  trevo::TextFile file(bytes.Fd(), {0x00FF, trevo::places::kReadStep});
  // Every ReadField consumes a character, so the calls are bounded by the size.
  std::size_t calls = 0;
  while (!file.AtEndOfData()) {
    const bool field = ((script >> (calls % 8)) & 1) != 0;
    const trevo::Text text = field ? trevo::ReadField(file) : trevo::ReadRestOfLine(file);
    if (text.Size() > trevo::Text::kCapacity) __builtin_trap();
    if (++calls > 2 * size + 2) __builtin_trap();
  }

  // The same bytes searched as the lookups search them: matching a key and skipping the rest of
  // a record must leave the file where reading it by the rules does.
  const MemoryFile read_file("fuzz", Bytes(data + 1, size - 1));
  const MemoryFile skip_file("fuzz", Bytes(data + 1, size - 1));
  trevo::TextFile reading(read_file.Fd(), {0x00FF, trevo::places::kReadStep});
  trevo::TextFile skipping(skip_file.Fd(), {0x00FF, trevo::places::kReadStep});
  const trevo::Text wanted("51");
  const std::size_t fields = script % 4;
  while (!reading.AtEndOfData()) {
    if (skipping.AtEndOfData()) __builtin_trap();
    const bool same = trevo::ReadField(reading) == wanted;
    if (trevo::ReadFieldMatches(skipping, wanted) != same) __builtin_trap();
    for (std::size_t i = 0; i < fields; ++i) trevo::ReadField(reading);
    trevo::ReadRestOfLine(reading);
    trevo::SkipRecordRest(skipping, fields);
  }
  char a = 0;
  char b = 0;
  while (reading.Peek(a)) {
    if (!skipping.Peek(b) || a != b) __builtin_trap();
    reading.Next();
    skipping.Next();
  }
  if (skipping.Peek(b)) __builtin_trap();

  // A search for the key stops where reading record by record stops.
  const MemoryFile walk_file("fuzz", Bytes(data + 1, size - 1));
  const MemoryFile find_file("fuzz", Bytes(data + 1, size - 1));
  trevo::TextFile walking(walk_file.Fd(), {0x00FF, trevo::places::kReadStep});
  trevo::TextFile finding(find_file.Fd(), {0x00FF, trevo::places::kReadStep});
  const std::size_t record_fields = 2 + script % 3;
  bool found = false;
  while (!found && !walking.AtEndOfData()) {
    found = trevo::ReadField(walking) == wanted;
    if (found) break;
    for (std::size_t i = 2; i < record_fields; ++i) trevo::ReadField(walking);
    trevo::ReadRestOfLine(walking);
  }
  if (trevo::FindKey(finding, wanted, record_fields) != found) __builtin_trap();
  while (walking.Peek(a)) {
    if (!finding.Peek(b) || a != b) __builtin_trap();
    walking.Next();
    finding.Next();
  }
  if (finding.Peek(b)) __builtin_trap();
  return 0;
}
