/*
 * Lays the digits into their layout's mask, walking from the first digit's column to the last
 * one's, so the prompt before them is left out.
 */
#include "decoding/layouts.h"

#include <array>

#include "console/cp852.h"
#include "console/cp852_utf8.h"

namespace trevo {

std::string GroupedNumber(const KindLayout& layout, const WagonDigits& digits) {
  std::string grouped;
  AppendGroupedNumber(grouped, layout, digits);
  return grouped;
}

// The characters of one pass over the layout's columns go out in runs: a list writes this for
// every number.
void AppendGroupedNumber(std::string& grouped, const KindLayout& layout,
                         const WagonDigits& digits) {
  std::array<char, 32> run{};
  std::size_t size = 0;
  std::size_t next = 0;
  const int first = layout.digit_columns.front();
  const int last = layout.digit_columns.back();
  for (int column = first; column <= last; ++column) {
    if (size == run.size()) {
      grouped.append(run.data(), size);
      size = 0;
    }
    if (column == layout.digit_columns[next]) {
      run[size++] = digits[next++];
      continue;
    }
    // The mask starts in column 2, so the vehicles' dash in column 37 is at index 35; past the
    // mask's end a blank is used.
    const auto at = static_cast<std::size_t>(column - 2);
    const char c = at < layout.mask.size() ? layout.mask[at] : ' ';
    if (c >= 0x20 && c < 0x7F) {
      run[size++] = c;
      continue;
    }
    // What the run has gathered must go out before this character, or the order would change.
    grouped.append(run.data(), size);
    size = 0;
    AppendUtf8(grouped, kCp852ToUnicode[static_cast<unsigned char>(c)]);
  }
  grouped.append(run.data(), size);
}

}  // namespace trevo
