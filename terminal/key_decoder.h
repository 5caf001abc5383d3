#pragma once
// Turns the bytes a terminal sends into PC keyboard codes, one key at a time. Pure: the caller
// reads the bytes and keeps the time.
#include <cstddef>
#include <string_view>

#include "console/terminal_port.h"

namespace trevo {

struct DecodedInput {
  enum class Kind {
    kKey,         // `key` was pressed; `length` bytes are used up
    kIgnored,     // `length` bytes mean no key this program knows; drop them
    kIncomplete,  // the bytes may be the start of a longer sequence: wait for more
  };
  Kind kind = Kind::kIncomplete;
  PcKey key;
  std::size_t length = 0;
};

// Decodes the key at the start of `input` (not empty). `more_may_follow` is false once the
// escape delay has passed without another byte: then a lone ESC is the Esc key, and nothing
// is incomplete any more.
DecodedInput DecodeKey(std::string_view input, bool more_may_follow);

}  // namespace trevo
