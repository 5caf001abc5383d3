#include "lookup/reference_entry.h"

namespace trevo {

// Only the matching record's texts are kept; the others are skipped as they are read.
ReferenceEntry FindReferenceEntry(TextFile& reader, std::string_view code, int texts) {
  ReferenceEntry entry;
  entry.found = FindKey(reader, Text(code), static_cast<std::size_t>(texts) + 1);
  if (!entry.found) return entry;
  if (texts == 1) {
    entry.first = ReadRestOfLine(reader);
  } else {
    entry.first = ReadField(reader);
    entry.second = ReadRestOfLine(reader);
  }
  return entry;
}

}  // namespace trevo
