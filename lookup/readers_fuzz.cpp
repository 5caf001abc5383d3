// libFuzzer target: any bytes as a reference file, read by a script taken from the first byte.
// The readers must keep their limits and always make progress, and the search's shortcuts
// must agree with them.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "lookup/text_file.h"

namespace {

int MemoryFile(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  if (fd < 0) __builtin_trap();
  std::size_t written = 0;
  while (written < size) {
    const ssize_t got = ::write(fd, data + written, size - written);
    if (got <= 0) __builtin_trap();
    written += static_cast<std::size_t>(got);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t script = data[0];
  const int fd = MemoryFile(data + 1, size - 1);
  trevo::TextFile file(fd, {0x00FF, trevo::places::kReadStep});
  // Every ReadField consumes a character, so the calls are bounded by the size.
  std::size_t calls = 0;
  while (!file.AtEndOfData()) {
    const bool field = ((script >> (calls % 8)) & 1) != 0;
    const trevo::Text text = field ? trevo::ReadField(file) : trevo::ReadRestOfLine(file);
    if (text.Size() > trevo::Text::kCapacity) __builtin_trap();
    if (++calls > 2 * size + 2) __builtin_trap();
  }
  ::close(fd);

  // The same bytes searched as the lookups search them: matching a key and skipping the rest of
  // a record must leave the file where reading it by the rules does.
  const int read_fd = MemoryFile(data + 1, size - 1);
  const int skip_fd = MemoryFile(data + 1, size - 1);
  trevo::TextFile reading(read_fd, {0x00FF, trevo::places::kReadStep});
  trevo::TextFile skipping(skip_fd, {0x00FF, trevo::places::kReadStep});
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
  ::close(read_fd);
  ::close(skip_fd);

  // A search for the key stops where reading record by record stops.
  const int walk_fd = MemoryFile(data + 1, size - 1);
  const int find_fd = MemoryFile(data + 1, size - 1);
  trevo::TextFile walking(walk_fd, {0x00FF, trevo::places::kReadStep});
  trevo::TextFile finding(find_fd, {0x00FF, trevo::places::kReadStep});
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
  ::close(walk_fd);
  ::close(find_fd);
  return 0;
}
