#pragma once
// Finding a code in a reference file of "bazy": the record's texts, as data.
#include <string_view>

#include "console/text.h"
#include "lookup/text_file.h"

namespace trevo {

// What a reference file holds for a code: whether a record has it, and the record's texts
// (`second` only in key;first;second files).
struct ReferenceEntry {
  bool found = false;
  Text first;
  Text second;
};

// Reads on from where `reader` stands to the code's record; `texts` is 1 or 2.
ReferenceEntry FindReferenceEntry(TextFile& reader, std::string_view code, int texts);

}  // namespace trevo
