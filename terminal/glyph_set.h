#pragma once
// Which characters the terminal can be sent: the page's own glyphs in a UTF-8 locale, ASCII
// stand-ins in any other (the C locale, a legacy character set), where curses would leave the
// Polish letters and the box lines blank.
#include <cstdint>
#include <string_view>

namespace trevo {

enum class GlyphSet { kUnicode, kAscii };

// The character set of the locale in use; setlocale must have been called.
GlyphSet GlyphSetOfLocale();
// The name a C library gives its character set ("UTF-8", "utf8", "ANSI_X3.4-1968" ...).
GlyphSet GlyphSetOfCodeset(std::string_view codeset);

// How a page byte is handed to curses.
wchar_t GlyphOf(std::uint8_t cp852, GlyphSet set);

}  // namespace trevo
