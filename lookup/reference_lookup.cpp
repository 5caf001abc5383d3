#include "lookup/reference_lookup.h"

#include "console/cp852.h"
#include "console/runtime_error.h"
#include "console/text.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {

constexpr auto kSpeedLabel = "■ Prędkość:"_cp852;
constexpr auto kSpeedUnit = " [km/h]"_cp852;
constexpr auto kNotInFile = " brak w bazie"_cp852;

void WriteLabel(Console& console, std::string_view label) {
  console.SetForeground(kLightGray);
  console.WriteChar(' ');
  console.WriteText(label);
}

void WriteValueLine(Console& console, std::string_view value, std::string_view unit = {}) {
  console.SetForeground(kWhite);
  console.WriteChar(' ');
  console.WriteText(value);
  console.WriteText(unit);
  console.NewLine();
}

// A code that no record carries still gets its row, so the user sees that the file lacks it.
void WriteMissingLine(Console& console, std::string_view label) {
  WriteLabel(console, label);
  console.WriteText(kNotInFile);
  console.NewLine();
}

}  // namespace

bool LookupReference(Console& console, std::string_view label, std::string_view code,
                     std::string_view file_name) {
  const Text wanted(code);
  ReferenceFile file(file_name, places::kReferenceLookup);
  TextFile& reader = file.Reader();
  Text text;
  // Only the matching record's text is kept; the others are skipped as they are read.
  const bool found = FindKey(reader, wanted, 2);
  if (found) text = ReadRestOfLine(reader);
  file.Close();

  const Text shown_label(label);
  if (found) {
    WriteLabel(console, shown_label);
    WriteValueLine(console, text);
  } else {
    WriteMissingLine(console, shown_label);
  }
  console.SetForeground(kLightGray);
  return found;
}

bool LookupReferencePair(Console& console, std::string_view first_label,
                         std::string_view second_label, std::string_view code,
                         std::string_view file_name) {
  const Text wanted(code);
  const Text shown_first(first_label);
  const Text shown_second(second_label);
  ReferenceFile file(file_name, places::kPairLookup);
  TextFile& reader = file.Reader();
  Text first;
  Text second;
  const bool found = FindKey(reader, wanted, 3);
  if (found) {
    first = ReadField(reader);
    second = ReadRestOfLine(reader);
  }

  // The lines go out before the file is closed: a failed close is reported after them.
  if (found) {
    WriteLabel(console, shown_first);
    WriteValueLine(console, first, shown_first == kSpeedLabel.view() ? kSpeedUnit.view() : "");
    WriteLabel(console, shown_second);
    WriteValueLine(console, second);
  } else {
    WriteMissingLine(console, shown_first);
    WriteLabel(console, shown_second);
    console.NewLine();
  }
  console.SetForeground(kLightGray);
  file.Close();
  return found;
}

}  // namespace trevo
