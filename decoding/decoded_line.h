#pragma once
// An item line kept beyond the item that made it, and lines written as text: plain, or with
// terminal colour codes for the colours the screens give their parts.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "decoding/item_line.h"

namespace trevo {

class DecodedLine {
 public:
  explicit DecodedLine(const ItemLine& line);
  // The line with its views into this copy, valid while it lives unchanged.
  ItemLine Line() const;

 private:
  // The four texts one after another in one string, each ending where the next begins: a list
  // keeps thousands of lines, and one allocation a line is a quarter of four.
  static constexpr std::size_t kParts = 4;
  std::string texts_;
  std::array<std::uint16_t, kParts> ends_{};
  Field field_;
  bool blank_before_value_;
  bool missing_;
  bool names_field_;
};

// The terminal's code for a PC foreground colour, "" for the terminal's own; kColourReset ends
// it.
std::string_view ColourCode(int foreground);
inline constexpr std::string_view kColourReset = "\x1b[0m";

// The parts as UTF-8, without a line end.
void AppendPartsText(std::string& out, std::span<const LinePart> parts, bool coloured);

}  // namespace trevo
