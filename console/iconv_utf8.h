#pragma once
// Text from outside in an encoding other than UTF-8 made UTF-8 through the C library's iconv:
// a sheet saved by a spreadsheet in its Windows code page, a register saved as "Unicode text".
// Code page 852, the screens' own, has its table in console/cp852.h and never comes here.
#include <iconv.h>

#include <string>
#include <string_view>

namespace trevo {

class Utf8FromEncoding {
 public:
  // `encoding` as iconv names it: "CP1250", "UTF-16LE".
  explicit Utf8FromEncoding(const char* encoding);
  ~Utf8FromEncoding();
  Utf8FromEncoding(const Utf8FromEncoding&) = delete;
  Utf8FromEncoding& operator=(const Utf8FromEncoding&) = delete;

  // Whether the C library knows the encoding; nothing converts when it does not.
  bool Ready() const;
  // Appends `bytes` as UTF-8 to `out`; true when every byte was a character of the encoding.
  // A byte that was not (or bytes that end inside a character) is appended as it came, so
  // that a check of the UTF-8 after it finds and names it.
  bool Append(std::string& out, std::string_view bytes);

 private:
  iconv_t converter_;
};

}  // namespace trevo
