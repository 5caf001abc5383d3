// libFuzzer target: any bytes as an input handed in pieces (the first byte chooses the piece
// size and how the input is to be read). What comes out is the input as it is, without its
// byte-order mark, unless it is read as CP1250, when it is the input converted; which of the two
// never depends on where the pieces end, and CP1250 found is said exactly once.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/iconv_utf8.h"
#include "decode/input/input_blocks.h"

namespace {

// What the pieces make when read whole as `encoding`; "" when the fuzzer cannot hand them.
std::string ReadInPieces(std::string_view bytes, std::size_t piece, trevo::TextEncoding encoding,
                         trevo::TextEncoding& read_as, int& told) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) __builtin_trap();
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::string_view part = bytes.substr(at, piece);
    if (::write(ends[1], part.data(), part.size()) != static_cast<ssize_t>(part.size()))
      __builtin_trap();
  }
  ::close(ends[1]);
  trevo::InputBlocks blocks(ends[0], {}, {encoding, [&told] { ++told; }});
  std::string out;
  for (std::string_view ahead = blocks.Ahead(); !ahead.empty(); ahead = blocks.Ahead()) {
    // As the readers do: a line, or what there is of it, at a time.
    const std::size_t end = ahead.find('\n');
    const std::size_t take = end == std::string_view::npos ? ahead.size() : end + 1;
    out += ahead.substr(0, take);
    blocks.Consume(take);
  }
  if (blocks.Error() != 0) __builtin_trap();
  read_as = blocks.Encoding();
  ::close(ends[0]);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using trevo::TextEncoding;
  // The pieces all wait in the socket before the first read: kept within its buffer.
  if (size < 1 || size > 65536) return 0;
  constexpr TextEncoding kAsked[] = {TextEncoding::kDetect, TextEncoding::kDetect,
                                     TextEncoding::kUtf8, TextEncoding::kCp1250};
  const TextEncoding asked = kAsked[data[0] & 3];
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  // Each piece takes room of its own in the socket, whatever its size: a few hundred fit.
  constexpr std::size_t kMostPieces = 128;
  const std::size_t piece =
      std::max<std::size_t>(1 + (data[0] >> 2), bytes.size() / kMostPieces + 1);

  TextEncoding read_as{};
  int told = 0;
  const std::string out = ReadInPieces(bytes, piece, asked, read_as, told);
  TextEncoding whole_as{};
  int whole_told = 0;
  const std::string whole = ReadInPieces(bytes, bytes.size() + 1, asked, whole_as, whole_told);
  if (out != whole || read_as != whole_as || told != whole_told) __builtin_trap();

  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (read_as != TextEncoding::kCp1250) {
    if (out != bytes || told != 0) __builtin_trap();
    return 0;
  }
  std::string converted;
  trevo::Utf8FromEncoding cp1250("CP1250");
  cp1250.Append(converted, bytes);
  if (out != converted || told != (asked == TextEncoding::kDetect ? 1 : 0)) __builtin_trap();
  return 0;
}
