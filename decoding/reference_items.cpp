/*
 * Looks a code up in a reference file and hands the result to a sink as one line or two. Both
 * functions open the file under a place of their own, which tells their failure reports apart,
 * search it and build lines for a found or a missing code. They differ in when they close the
 * file.
 */
#include "decoding/reference_items.h"

#include "console/runtime_error.h"
#include "lookup/reference_entry.h"
#include "lookup/reference_file.h"

namespace trevo {

namespace {

ItemLine FoundLine(const LookupLine& line, std::string_view value) {
  return {.field = line.field,
          .label = line.label,
          .value = value,
          .unit = line.unit,
          .blank_before_value = true,
          .names_field = line.names_field};
}

// Carries no unit, since there is no value for it to follow.
ItemLine MissingLine(const LookupLine& line, std::string_view note) {
  return {.field = line.field,
          .label = line.label,
          .missing = true,
          .note = note,
          .names_field = line.names_field};
}

}  // namespace

bool LookupReference(ItemSink& sink, const LookupLine& line, std::string_view code,
                     std::string_view file_name) {
  ReferenceFile file(file_name, places::kReferenceLookup);
  const ReferenceEntry entry = FindReferenceEntry(file.Reader(), code, 1);
  // The entry is used after the close, so it must not depend on the open file.
  file.Close();
  sink.Line(entry.found ? FoundLine(line, entry.first) : MissingLine(line, kNotInData.view()));
  return entry.found;
}

bool LookupReferencePair(ItemSink& sink, const LookupLine& first, const LookupLine& second,
                         std::string_view code, std::string_view file_name) {
  ReferenceFile file(file_name, places::kPairLookup);
  const ReferenceEntry entry = FindReferenceEntry(file.Reader(), code, 2);
  if (entry.found) {
    sink.Line(FoundLine(first, entry.first));
    sink.Line(FoundLine(second, entry.second));
  } else {
    sink.Line(MissingLine(first, kNotInData.view()));
    sink.Line(MissingLine(second, {}));
  }
  file.Close();
  return entry.found;
}

}  // namespace trevo
