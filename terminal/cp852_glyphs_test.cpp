// The terminal shows every page byte through the code page table; its upper half must agree
// with the C library's own CP852 converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

#include "console/cp852.h"

namespace trevo {
namespace {

char32_t ThroughIconv(iconv_t converter, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  char32_t out[2] = {0, 0};
  char* in_at = in;
  std::size_t in_left = 1;
  char* out_at = reinterpret_cast<char*>(out);
  std::size_t out_left = sizeof out;
  if (::iconv(converter, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1))
    return 0;
  return out[0];
}

TEST(Cp852Glyphs, UpperHalfMatchesIconv) {
  iconv_t converter = ::iconv_open("UTF-32LE", "CP852");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    if (byte == 0xF0) continue;  // the soft hyphen shows as a visible "-" on purpose
    EXPECT_EQ(static_cast<std::uint32_t>(kCp852ToUnicode[static_cast<std::size_t>(byte)]),
              static_cast<std::uint32_t>(ThroughIconv(converter, static_cast<unsigned char>(byte))))
        << "byte 0x" << std::hex << byte;
  }
  ::iconv_close(converter);
  EXPECT_EQ(kCp852ToUnicode[0xF0], U'-');
}

TEST(Cp852Glyphs, NoControlCharacterReachesTheTerminal) {
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t shown = kCp852ToUnicode[static_cast<std::size_t>(byte)];
    EXPECT_FALSE(shown < 0x20 || (shown >= 0x7F && shown < 0xA0)) << "byte " << byte;
  }
  EXPECT_EQ(kCp852ToUnicode[24], U'\x2191');  // the menu's up arrow
  EXPECT_EQ(kCp852ToUnicode[25], U'\x2193');
  EXPECT_EQ(kCp852ToUnicode[0x7F], U'\x2302');
}

std::string AsciiOf(std::string_view cp852) {
  std::string ascii;
  for (const char c : cp852) ascii += kCp852ToAscii[static_cast<unsigned char>(c)];
  return ascii;
}

TEST(Cp852Glyphs, AsciiStandInsKeepTheTextReadable) {
  for (int byte = 0; byte < 256; ++byte) {
    const char shown = kCp852ToAscii[static_cast<std::size_t>(byte)];
    EXPECT_TRUE(shown >= 0x20 && shown < 0x7F) << "byte " << byte;
    if (byte >= 0x20 && byte < 0x7F) {
      EXPECT_EQ(shown, static_cast<char>(byte)) << "byte " << byte;
    }
    const char32_t glyph = kCp852ToUnicode[static_cast<std::size_t>(byte)];
    // Every box line of the page, single or double, stays a line or a crossing.
    if (glyph >= 0x2500 && glyph <= 0x257F) {
      EXPECT_NE(std::string_view("-|+=").find(shown), std::string_view::npos) << "byte " << byte;
    }
  }
  EXPECT_EQ(AsciiOf("ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"_cp852), "acelnoszz ACELNOSZZ");
  EXPECT_EQ(AsciiOf("Wybierz opcję: ─│ ■ ↑↓"_cp852), "Wybierz opcje: -| * ^v");
  EXPECT_EQ(AsciiOf("┌┐└┘═"_cp852), "++++=");
}

// Where the C library transliterates a byte to one character, the stand-in is the same.
TEST(Cp852Glyphs, AsciiStandInsAgreeWithIconvWhereItHasOne) {
  iconv_t converter = ::iconv_open("ASCII//TRANSLIT", "CP852");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  int compared = 0;
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* in_at = in;
    std::size_t in_left = 1;
    char* out_at = out;
    std::size_t out_left = sizeof out;
    if (::iconv(converter, &in_at, &in_left, &out_at, &out_left) == static_cast<std::size_t>(-1))
      continue;
    if (out_at - out != 1 || out[0] == '?') continue;
    EXPECT_EQ(kCp852ToAscii[static_cast<std::size_t>(byte)], out[0])
        << "byte 0x" << std::hex << byte;
    ++compared;
  }
  ::iconv_close(converter);
  EXPECT_GE(compared, 10);  // at least the box lines of the page were compared
}

}  // namespace
}  // namespace trevo
