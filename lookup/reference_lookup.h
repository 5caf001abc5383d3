#pragma once
// Finding a code in a reference file of "bazy" and printing its meaning as labelled lines.
#include <string_view>

#include "console/console.h"

namespace trevo {

// Each tells whether the file carries the code; the screens show either answer alike.

// key;text files: one labelled line.
bool LookupReference(Console& console, std::string_view label, std::string_view code,
                     std::string_view file_name);

// key;first item;second item files: two labelled lines; " [km/h]" after the first item only
// under the label "■ Prędkość:".
bool LookupReferencePair(Console& console, std::string_view first_label,
                         std::string_view second_label, std::string_view code,
                         std::string_view file_name);

}  // namespace trevo
