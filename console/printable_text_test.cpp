#include "console/printable_text.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace trevo
