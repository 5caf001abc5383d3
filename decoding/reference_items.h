#pragma once
// A code looked up in a reference file of "bazy", its meaning handed on as item lines.
#include <string_view>

#include "decoding/item_line.h"

namespace trevo {

// A line of a lookup as the table that shows it states it.
struct LookupLine {
  Field field;
  std::string_view label;  // CP852, without the blank before the value (" ■ Zarząd:")
  std::string_view unit = {};
  bool names_field = false;  // as ItemLine's
};

// Each tells whether the file carries the code; the screens show either answer alike. A code
// that no record carries still gets its lines, so the user sees that the file lacks it.

// key;text files: one line, handed on once the file is closed.
bool LookupReference(ItemSink& sink, const LookupLine& line, std::string_view code,
                     std::string_view file_name);

// key;first item;second item files: two lines, handed on before the file is closed, so that a
// failed close is reported after them; a missing code shows only the first line's note.
bool LookupReferencePair(ItemSink& sink, const LookupLine& first, const LookupLine& second,
                         std::string_view code, std::string_view file_name);

}  // namespace trevo
