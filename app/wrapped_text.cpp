/*
 * Breaks text into lines at spaces by greedy filling, each line of the input on its own, counting
 * code points rather than bytes.
 */
#include "app/wrapped_text.h"

#include "console/utf8.h"

namespace trevo {

namespace {

void AppendWrappedLine(std::string& out, std::string_view line, std::size_t width) {
  std::size_t used = 0;
  bool first = true;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (word.empty()) continue;
    // With width 5, "aa bb cc" gives "aa bb" (2 + 1 + 2 = 5 fits), then "cc". A word longer than
    // the width stays whole on its own line.
    if (!first && used + 1 + CodePointCount(word) > width) {
      out += '\n';
      used = 0;
      first = true;
    }
    if (!first) {
      out += ' ';
      ++used;
    }
    out += word;
    used += CodePointCount(word);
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
