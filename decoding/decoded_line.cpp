#include "decoding/decoded_line.h"

#include "console/cp852.h"
#include "console/cp852_utf8.h"

namespace trevo {

DecodedLine::DecodedLine(const ItemLine& line)
    : field_(line.field),
      blank_before_value_(line.blank_before_value),
      missing_(line.missing),
      names_field_(line.names_field) {
  const std::array<std::string_view, kParts> parts = {line.label, line.value, line.unit, line.note};
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  texts_.reserve(size);
  for (std::size_t i = 0; i < kParts; ++i) {
    texts_ += parts[i];
    // Each text is 255 characters at most: four of them fit the offsets.
    ends_[i] = static_cast<std::uint16_t>(texts_.size());
  }
}

ItemLine DecodedLine::Line() const {
  const std::string_view texts = texts_;
  const auto part = [&](std::size_t i) {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return texts.substr(begin, ends_[i] - begin);
  };
  return {.field = field_,
          .label = part(0),
          .value = part(1),
          .unit = part(2),
          .blank_before_value = blank_before_value_,
          .missing = missing_,
          .note = part(3),
          .names_field = names_field_};
}

// The PC colours the decodings use, as a terminal shows them best on its own background:
// grey labels in the terminal's own colour, white values bold, the verdict green or red.
std::string_view ColourCode(int foreground) {
  switch (foreground) {
    case kWhite: return "\x1b[1m";
    case kLightGreen: return "\x1b[1;32m";
    case kGreen: return "\x1b[32m";
    case kRed: return "\x1b[31m";
    case kLightRed: return "\x1b[1;31m";
    default: return "";
  }
}

void AppendPartsText(std::string& out, std::span<const LinePart> parts, bool coloured) {
  std::string_view shown;
  for (const LinePart& part : parts) {
    if (part.text.empty()) continue;
    const std::string_view code = coloured ? ColourCode(part.colour) : std::string_view{};
    if (code != shown) {
      if (!shown.empty()) out += kColourReset;
      out += code;
      shown = code;
    }
    AppendCp852AsUtf8(out, part.text);
  }
  if (!shown.empty()) out += kColourReset;
}

}  // namespace trevo
