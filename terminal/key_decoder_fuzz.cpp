// libFuzzer target: any bytes as terminal input. The decoder must always make progress, never
// claim more bytes than it was given, and stop waiting once the escape delay has passed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "terminal/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const trevo::DecodedInput waiting = trevo::DecodeKey(input, true);
    if (waiting.length > input.size()) __builtin_trap();
    const trevo::DecodedInput final = trevo::DecodeKey(input, false);
    if (final.kind == trevo::DecodedInput::Kind::kIncomplete) __builtin_trap();
    if (final.length == 0 || final.length > input.size()) __builtin_trap();
    input.remove_prefix(final.length);
  }
  return 0;
}
