#include "terminal/too_small_notice.h"

#include <algorithm>

#include "console/text_page.h"

namespace trevo {

std::vector<NoticeLine> TooSmallNotice(int columns, int rows) {
  const std::vector<std::wstring> text = {
      L"Okno terminala jest za małe.",
      L"Potrzeba " + std::to_wstring(kColumns) + L"×" + std::to_wstring(kRows) + L", jest " +
          std::to_wstring(columns) + L"×" + std::to_wstring(rows) + L".",
      L"Powiększ okno, a program wróci.",
  };
  std::vector<NoticeLine> lines;
  if (columns <= 0 || rows <= 0) return lines;
  const int shown = std::min(rows, static_cast<int>(text.size()));
  const int top = (rows - shown) / 2;
  for (int i = 0; i < shown; ++i) {
    std::wstring cut = text[static_cast<std::size_t>(i)].substr(
        0, static_cast<std::size_t>(columns));
    const int width = static_cast<int>(cut.size());
    lines.push_back({top + i, (columns - width) / 2, std::move(cut)});
  }
  return lines;
}

}  // namespace trevo
