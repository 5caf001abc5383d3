#include "decode/decoded_line.h"

#include "console/cp852.h"
#include "console/cp852_utf8.h"

namespace trevo {

DecodedLine::DecodedLine(const ItemLine& line)
    : id_(line.id),
      label_(line.label),
      value_(line.value),
      unit_(line.unit),
      note_(line.note),
      series_field_(line.series_field),
      blank_before_value_(line.blank_before_value),
      missing_(line.missing) {}

ItemLine DecodedLine::Line() const {
  return {.id = id_,
          .label = label_,
          .value = value_,
          .unit = unit_,
          .blank_before_value = blank_before_value_,
          .missing = missing_,
          .note = note_,
          .series_field = series_field_};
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
    for (const char c : part.text) AppendUtf8(out, kCp852ToUnicode[static_cast<unsigned char>(c)]);
  }
  if (!shown.empty()) out += kColourReset;
}

}  // namespace trevo
