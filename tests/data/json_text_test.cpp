// The strings the JSON writes by hand come out as nlohmann writes them, escapes, UTF-8 and
// invalid bytes alike.
#include "decode/output/json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace trevo {
namespace {

TEST(JsonText, StringsAsNlohmannWritesThem) {
  using json = nlohmann::ordered_json;
  const std::string cases[] = {
      "",
      "31 51 530 0 123 - 7",
      "węglarka zwykła; s lub ss",
      "cyfra 7: 3 → 8",
      "cudzysłów \" i ukośnik \\",
      "ukośnik \\ bez cudzysłowu",
      std::string("sterujące \x01\x1f\t\n\r"),
      "\x7f",
      "zły \xC3 bajt",
      "\xE2\x80\xA8 i \xF0\x9F\x9A\x82",
      "\xED\xA0\x80",  // a surrogate, no UTF-8
  };
  for (const std::string& text : cases) {
    std::string written;
    AppendJsonString(written, text);
    EXPECT_EQ(written, json(text).dump(-1, ' ', false, json::error_handler_t::replace))
        << "[" << text << "]";
  }
}

// Printable ASCII is passed over eight bytes at a time: what wants an escape, or is no UTF-8, is
// found at every place of a long stretch.
TEST(JsonText, EscapesFoundAnywhereInALongStretch) {
  using json = nlohmann::ordered_json;
  const std::string ascii = " ~0123456789abcdef ~";
  for (const std::string special : {"\x01", "\"", "\\", "\x7f", "\xC3", "ż"}) {
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
      std::string text = ascii;
      text.insert(at, special);
      std::string written;
      AppendJsonString(written, text);
      EXPECT_EQ(written, json(text).dump(-1, ' ', false, json::error_handler_t::replace))
          << "[" << text << "]";
    }
  }
}

}  // namespace
}  // namespace trevo
