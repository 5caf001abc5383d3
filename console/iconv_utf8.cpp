#include "console/iconv_utf8.h"

#include <cerrno>

namespace trevo {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

// A character of any encoding iconv knows is at most four bytes of UTF-8.
constexpr std::size_t kMostUtf8PerByte = 4;

}  // namespace

Utf8FromEncoding::Utf8FromEncoding(const char* encoding)
    : converter_(::iconv_open("UTF-8", encoding)) {}

Utf8FromEncoding::~Utf8FromEncoding() {
  if (Ready()) ::iconv_close(converter_);
}

bool Utf8FromEncoding::Ready() const {
  return converter_ != kNoConverter;
}

bool Utf8FromEncoding::Append(std::string& out, std::string_view bytes) {
  if (!Ready()) {
    out += bytes;
    return bytes.empty();
  }
  bool whole = true;
  // iconv's interface takes the input as writable, and does not write it.
  char* in_at = const_cast<char*>(bytes.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  std::size_t in_left = bytes.size();
  while (in_left > 0) {
    const std::size_t start = out.size();
    out.resize(start + in_left * kMostUtf8PerByte + kMostUtf8PerByte);
    char* out_at = out.data() + start;
    std::size_t out_left = out.size() - start;
    const std::size_t done = ::iconv(converter_, &in_at, &in_left, &out_at, &out_left);
    const int error = errno;
    out.resize(out.size() - out_left);
    if (done != static_cast<std::size_t>(-1)) break;
    if (error == E2BIG) continue;
    // EILSEQ or EINVAL: the byte goes through as it is, the rest after it is converted anew.
    whole = false;
    out += *in_at;
    ++in_at;
    --in_left;
    ::iconv(converter_, nullptr, nullptr, nullptr, nullptr);
  }
  return whole;
}

}  // namespace trevo
