/*
 * Turns CP852 bytes into UTF-8 in one pass: a run of printable ASCII is copied whole, and the byte
 * that ends it is looked up in kCp852ToUnicode and encoded on its own.
 */
#include "console/cp852_utf8.h"

#include "console/cp852.h"

namespace trevo {

// Code page 852 reaches no further than the Basic Multilingual Plane: three bytes at most.
void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::string Cp852ToUtf8(std::string_view cp852) {
  std::string out;
  AppendCp852AsUtf8(out, cp852);
  return out;
}

void AppendCp852AsUtf8(std::string& out, std::string_view cp852) {
  std::size_t at = 0;
  while (at < cp852.size()) {
    std::size_t end = at;
    while (end < cp852.size() && cp852[end] >= 0x20 && cp852[end] < 0x7F) ++end;
    out.append(cp852, at, end - at);
    if (end == cp852.size()) break;
    // Where char is signed, bytes from 0x80 up are negative; the cast makes them table indexes 128
    // to 255.
    AppendUtf8(out, kCp852ToUnicode[static_cast<unsigned char>(cp852[end])]);
    at = end + 1;
  }
}

}  // namespace trevo
