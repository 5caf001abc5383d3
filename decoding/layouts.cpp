#include "decoding/layouts.h"

#include "console/cp852.h"
#include "console/cp852_utf8.h"

namespace trevo {

std::string GroupedNumber(const KindLayout& layout, const WagonDigits& digits) {
  std::string grouped;
  AppendGroupedNumber(grouped, layout, digits);
  return grouped;
}

void AppendGroupedNumber(std::string& grouped, const KindLayout& layout,
                         const WagonDigits& digits) {
  std::size_t next = 0;
  const int first = layout.digit_columns.front();
  const int last = layout.digit_columns.back();
  for (int column = first; column <= last; ++column) {
    if (column == layout.digit_columns[next]) {
      grouped += digits[next++];
      continue;
    }
    const auto at = static_cast<std::size_t>(column - 2);
    const char c = at < layout.mask.size() ? layout.mask[at] : ' ';
    AppendUtf8(grouped, kCp852ToUnicode[static_cast<unsigned char>(c)]);
  }
}

}  // namespace trevo
