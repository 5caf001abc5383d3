/*
 * Looks a code up in a reference file and sends the record's texts to a sink as labelled lines, or
 * lines marked missing when no record has it. FindKey leaves the reader just after the key's
 * field, so the texts are read next, in file order.
 */
#include "lookup/reference_lookup.h"

#include "console/runtime_error.h"
#include "console/text.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {

ItemLine FoundLine(const LookupLine& line, std::string_view value) {
  return {.id = line.id,
          .label = line.label,
          .value = value,
          .unit = line.unit,
          .blank_before_value = true,
          .series_field = line.field};
}

ItemLine MissingLine(const LookupLine& line, std::string_view note) {
  return {.id = line.id,
          .label = line.label,
          .missing = true,
          .note = note,
          .series_field = line.field};
}

}  // namespace

bool LookupReference(ItemSink& sink, const LookupLine& line, std::string_view code,
                     std::string_view file_name) {
  const Text wanted(code);
  ReferenceFile file(file_name, places::kReferenceLookup);
  TextFile& reader = file.Reader();
  Text text;
  // Only the matching record's text is kept; the others are skipped as they are read.
  const bool found = FindKey(reader, wanted, 2);
  if (found) text = ReadRestOfLine(reader);
  // Closed before the line is sent, so a failed close ends the program before this line is output.
  file.Close();
  sink.Line(found ? FoundLine(line, text) : MissingLine(line, kNotInData.view()));
  return found;
}

bool LookupReferencePair(ItemSink& sink, const LookupLine& first, const LookupLine& second,
                         std::string_view code, std::string_view file_name) {
  const Text wanted(code);
  ReferenceFile file(file_name, places::kPairLookup);
  TextFile& reader = file.Reader();
  Text first_text;
  Text second_text;
  // The count includes the key: 3 here, 2 for key;text files.
  const bool found = FindKey(reader, wanted, 3);
  if (found) {
    // From "51;a;b;c" the first text is "a" and the second "b;c", as the last one takes the rest
    // of the line.
    first_text = ReadField(reader);
    second_text = ReadRestOfLine(reader);
    sink.Line(FoundLine(first, first_text));
    sink.Line(FoundLine(second, second_text));
  } else {
    sink.Line(MissingLine(first, kNotInData.view()));
    // Only the first line carries the note.
    sink.Line(MissingLine(second, {}));
  }
  file.Close();
  return found;
}

}  // namespace trevo
