/*
 * Fetches terminfo strings, fills in their parameters where they take any and strips the delay
 * markers. A capability the terminal lacks comes back as an empty string, so callers can write the
 * result without a check.
 */
#include "terminal/terminal_strings.h"

#include <curses.h>

namespace trevo {

namespace {
// tigetstr answers -1 for a name that is no string capability.
bool Usable(const char* value) {
  return value != nullptr && value != reinterpret_cast<const char*>(-1);
}
}  // namespace

std::string WithoutPadding(const std::string& text) {
  std::string plain;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, 2, "$<") == 0) {
      const std::size_t end = text.find('>', at);
      // "a$<5>b" becomes "ab"; a "$<" that is never closed stays as ordinary text.
      if (end != std::string::npos) {
        at = end + 1;
        continue;
      }
    }
    plain += text[at++];
  }
  return plain;
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  return Usable(value) ? WithoutPadding(value) : std::string();
}

std::string CursorAddress(int row, int column) {
  const char* pattern = tigetstr("cup");
  if (!Usable(pattern)) return {};
  // The result lies in storage that curses owns and may reuse, so it is copied at once.
  const char* filled = tiparm(pattern, row, column);
  return filled != nullptr ? WithoutPadding(filled) : std::string();
}

std::string ScrollRegion(int top, int bottom) {
  const char* pattern = tigetstr("csr");
  if (!Usable(pattern)) return {};
  const char* filled = tiparm(pattern, top, bottom);
  return filled != nullptr ? WithoutPadding(filled) : std::string();
}

}  // namespace trevo
