/*
 * Checks which glyph set a codeset name selects, then what sample page bytes become in each set.
 */
#include "terminal/glyph_set.h"

#include <gtest/gtest.h>

namespace trevo {
namespace {

TEST(GlyphSet, OnlyUtf8GetsThePagesOwnGlyphs) {
  for (const char* name : {"UTF-8", "utf-8", "utf8", "UTF8", "utf_8"})
    EXPECT_EQ(GlyphSetOfCodeset(name), GlyphSet::kUnicode) << name;
  // ISO-8859-2 folds to exactly eight characters and fills the buffer, ANSI_X3.4-1968 is too long
  // for it, and utf-8x shows that a UTF8 prefix is not enough.
  for (const char* name : {"ANSI_X3.4-1968", "ISO-8859-2", "CP852", "", "UTF-16", "utf-8x"})
    EXPECT_EQ(GlyphSetOfCodeset(name), GlyphSet::kAscii) << name;
}

TEST(GlyphSet, AsciiStandsInForWhatALegacyLocaleCannotShow) {
  EXPECT_EQ(GlyphOf(0xA9, GlyphSet::kUnicode), L'\x0119');  // ę
  EXPECT_EQ(GlyphOf(0xA9, GlyphSet::kAscii), L'e');
  EXPECT_EQ(GlyphOf(0xC4, GlyphSet::kAscii), L'-');  // ─
  EXPECT_EQ(GlyphOf(0xB3, GlyphSet::kAscii), L'|');  // │
  EXPECT_EQ(GlyphOf(0xFE, GlyphSet::kAscii), L'*');  // ■
  EXPECT_EQ(GlyphOf('K', GlyphSet::kAscii), L'K');
}

}  // namespace
}  // namespace trevo
