#include "decode/output/json_text.h"

#include <nlohmann/json.hpp>

#include "console/printable_text.h"
#include "console/utf8.h"

namespace trevo {

void AppendJsonString(std::string& out, std::string_view text) {
  // A quote or a backslash looked for over the whole text at once, then printable ASCII passed
  // over in stretches: what is left to test is a control byte or a sequence beyond ASCII.
  bool plain =
      text.find('"') == std::string_view::npos && text.find('\\') == std::string_view::npos;
  for (std::size_t at = 0; plain && at < text.size();) {
    at += PrintableAsciiRun(text.substr(at));
    if (at == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      plain = byte >= 0x20;
      ++at;
      continue;
    }
    const Utf8Sequence sequence = ReadUtf8(text.substr(at));
    plain = sequence.status == Utf8Sequence::Status::kValid;
    at += sequence.length;
  }
  if (!plain) {
    using json = nlohmann::ordered_json;
    out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

}  // namespace trevo
