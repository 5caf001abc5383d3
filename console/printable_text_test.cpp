#include "console/printable_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/utf8.h"

namespace trevo {
namespace {

TEST(PrintableText, ShowsEveryByteThatIsNoPrintableAsciiEscaped) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"xterm-256color", "xterm-256color"},
      {"", ""},
      {"\x1b]0;X\a", R"(\x1B]0;X\x07)"},
      {std::string("a\0b", 3), R"(a\x00b)"},
      {"\x7f\x80\xff", R"(\x7F\x80\xFF)"},
      {"\xc5\xbc", R"(\xC5\xBC)"},  // UTF-8 too: the message's reader may have another locale
      // A backslash of the text itself is escaped, so that what is shown reads back one way.
      {R"(\x1B)", R"(\x5Cx1B)"},
      {" ~", " ~"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableText(c.text), c.shown) << c.shown;
}

// A message keeps its Polish letters; what would act on a terminal, or show as something else,
// is escaped: controls of both ranges and bytes of no UTF-8, a cut sequence among them.
TEST(PrintableMessage, EscapesControlsAndBrokenUtf8AndKeepsTheRest) {
  struct Case {
    std::string message;
    std::string shown;
  };
  const Case cases[] = {
      {"nie można otworzyć pliku skład.csv", "nie można otworzyć pliku skład.csv"},
      {"pliku \x1b]2;PWNED\a\x1b[2J.txt", R"(pliku \x1B]2;PWNED\x07\x1B[2J.txt)"},
      {"a\tb\nc\rd", R"(a\x09b\x0Ac\x0Dd)"},
      {"\x7f \xc2\x9b"
       "1m",
       R"(\x7F \xC2\x9B1m)"},  // DEL and the CSI of the C1 range
      {"\x9b"
       "1m \xff \xc5",
       R"(\x9B1m \xFF \xC5)"},  // a lone continuation, no lead, a cut
      {"„€” ✓ \xf0\x9f\x9a\x82", "„€” ✓ \xf0\x9f\x9a\x82"},
      {R"(\x1B)", R"(\x1B)"},  // text already escaped stays as it is
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableMessage(c.message), c.shown) << c.shown;
}

// For an output that must be UTF-8: only what is no UTF-8 is escaped, a byte at a time, so a
// cut sequence and a byte of a Windows code page alike; whether the rest was UTF-8 is IsUtf8's.
TEST(Utf8Escaped, EscapesOnlyBytesOfNoUtf8) {
  struct Case {
    std::string text;
    std::string shown;
    bool utf8;
  };
  const Case cases[] = {
      {"Gdańsk", "Gdańsk", true},
      {"", "", true},
      {"Gda\xf1sk", R"(Gda\xF1sk)", false},
      {"\xc5", R"(\xC5)", false},                  // cut at the end
      {"\xc5\xc5\xbc", R"(\xC5ż)", false},         // a lead that is not continued, then a letter
      {"\xed\xa0\x80", R"(\xED\xA0\x80)", false},  // a surrogate
      {"\xc0\xaf", R"(\xC0\xAF)", false},          // an overlong "/"
      {"a\tb\x1b", "a\tb\x1b", true},              // controls are the format's to write
      {"\xf0\x9f\x9a\x82 \xef\xbb\xbf", "\xf0\x9f\x9a\x82 \xef\xbb\xbf", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Escaped(c.text), c.shown) << c.shown;
    EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.shown;
    EXPECT_TRUE(IsUtf8(Utf8Escaped(c.text))) << c.shown;
  }
}

// Printable ASCII is passed over eight bytes at a time: a byte to escape is found at every place
// of such a stretch, the edges of the printable range kept.
TEST(PrintableMessage, FindsTheByteToEscapeAnywhereInALongStretch) {
  const std::string ascii = " ~0123456789abcdefghij ~";
  for (const char escaped : {'\x1f', '\x7f', '\x80', '\x00'}) {
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
      std::string message = ascii;
      message.insert(at, 1, escaped);
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(escaped));
      std::string shown = ascii;
      shown.insert(at, code);
      EXPECT_EQ(PrintableMessage(message), shown) << at;
    }
  }
}

}  // namespace
}  // namespace trevo
