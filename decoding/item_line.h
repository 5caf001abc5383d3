#pragma once
// A line of a decoding as data: what a decoding item found, before anything is shown. The
// screens lay it on the console, the decode command writes it as text or JSON, each from the
// same values; how a line looks (its colours and blanks) is decided in LinePartsOf alone.
#include <array>
#include <string>
#include <string_view>

#include "console/cp852.h"
#include "console/field.h"
#include "console/line_part.h"

namespace trevo {

struct ItemLine {
  // What the line shows, the key of any output that names its values.
  Field field = Field::kSeries;
  // CP852, exactly as printed in grey: mark, colon and blanks included (" ■ Zarząd:").
  std::string_view label{};
  // CP852: the meaning as the reference data gives it, and the unit the table printing it
  // states (" [km/h]"), both in white.
  std::string_view value{};
  std::string_view unit{};
  // The reference lookups print the blank between label and value in the value's colour.
  bool blank_before_value = false;
  // The data has no meaning for the code: the line shows the label and `note` in grey, and
  // no value.
  bool missing = false;
  std::string_view note{};
  // The JSON names the field beside its key: the lines of a series sheet, and a tractive
  // unit's or special vehicle's own.
  bool names_field = false;
};

// The note of a line whose code the reference data lacks.
inline constexpr auto kNotInData = " brak w bazie"_cp852;

// The parts of a line in print order, the unused ones empty.
using ItemLineParts = std::array<LinePart, 4>;
// Where the value stands among a shown line's parts: after the label and the blank.
inline constexpr std::size_t kValuePart = 2;
ItemLineParts LinePartsOf(const ItemLine& line);

// What a line says apart from how it is shown, each in CP852 as the line holds it (views into
// it), for whoever converts them once into its own text.
// The label without blanks, mark and colon ("Zarząd").
std::string_view PlainLabel(std::string_view label);
// The meaning: the value and then its unit; both empty for a line that shows none or only a
// unit.
struct Meaning {
  std::string_view value;
  std::string_view unit;
};
Meaning MeaningOf(const ItemLine& line);
// The unit of the line's field as its table states it ("m3" of " [m3]"); "" for none.
std::string_view UnitOf(const ItemLine& line);

// Where a decoding item hands its lines, one by one, when it has them.
class ItemSink {
 public:
  virtual void Line(const ItemLine& line) = 0;

 protected:
  ~ItemSink() = default;
};

}  // namespace trevo
