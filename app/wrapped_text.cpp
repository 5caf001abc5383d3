#include "app/wrapped_text.h"

#include <algorithm>

namespace trevo {

namespace {

// Columns of UTF-8 text: every byte that does not continue a character starts one.
std::size_t Columns(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void AppendWrappedLine(std::string& out, std::string_view line, std::size_t width) {
  std::size_t used = 0;
  bool first = true;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (word.empty()) continue;
    if (!first && used + 1 + Columns(word) > width) {
      out += '\n';
      used = 0;
      first = true;
    }
    if (!first) {
      out += ' ';
      ++used;
    }
    out += word;
    used += Columns(word);
    first = false;
  }
}

}  // namespace

std::string WrappedText(std::string_view text, std::size_t width) {
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    AppendWrappedLine(out, text.substr(0, end), width);
    if (end == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(end + 1);
  }
}

}  // namespace trevo
