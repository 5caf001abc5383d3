/*
 * Chooses Unicode or ASCII from the locale's codeset name, then turns page bytes into wide
 * characters through the matching table.
 */
#include "terminal/glyph_set.h"

#include <langinfo.h>

#include "console/cp852.h"

namespace trevo {

GlyphSet GlyphSetOfLocale() {
  return GlyphSetOfCodeset(::nl_langinfo(CODESET));
}

GlyphSet GlyphSetOfCodeset(std::string_view codeset) {
  // Case and punctuation vary between C libraries: "UTF-8", "utf8", "utf_8".
  char folded[8] = {};
  std::size_t length = 0;
  for (const char c : codeset) {
    if (c == '-' || c == '_') continue;
    // No room for a ninth kept character; a name that long cannot equal UTF8 anyway.
    if (length == sizeof folded) return GlyphSet::kAscii;
    folded[length++] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  // An empty name folds to nothing and gives ASCII.
  return std::string_view(folded, length) == "UTF8" ? GlyphSet::kUnicode : GlyphSet::kAscii;
}

wchar_t GlyphOf(std::uint8_t cp852, GlyphSet set) {
  if (set == GlyphSet::kAscii) return static_cast<wchar_t>(kCp852ToAscii[cp852]);
  return static_cast<wchar_t>(kCp852ToUnicode[cp852]);
}

}  // namespace trevo
