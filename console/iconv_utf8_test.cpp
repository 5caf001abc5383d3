#include "console/iconv_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace trevo {
namespace {

// What a Polish spreadsheet saves in its Windows code page, and the five bytes that code page
// leaves without a character, which go through as they came.
TEST(Utf8FromEncoding, ConvertsCp1250AndPassesBytesWithoutACharacter) {
  struct Case {
    std::string bytes;
    std::string utf8;
    bool whole;
  };
  const Case cases[] = {
      {"Gda\xf1sk", "Gdańsk", true},
      {"\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf \xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf",
       "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", true},
      {"\x84tak\x94 \x96 5\x80", "„tak” – 5€", true},
      {"", "", true},
      {"a\x81z\x98", "a\x81z\x98", false},
  };
  Utf8FromEncoding cp1250("CP1250");
  ASSERT_TRUE(cp1250.Ready());
  for (const Case& c : cases) {
    std::string out = "<";
    EXPECT_EQ(cp1250.Append(out, c.bytes), c.whole) << c.utf8;
    EXPECT_EQ(out, "<" + c.utf8);
  }
}

TEST(Utf8FromEncoding, UnknownEncodingConvertsNothing) {
  Utf8FromEncoding none("NO-SUCH-ENCODING");
  EXPECT_FALSE(none.Ready());
  std::string out;
  EXPECT_FALSE(none.Append(out, "x"));
  EXPECT_TRUE(none.Append(out, ""));
}

}  // namespace
}  // namespace trevo
