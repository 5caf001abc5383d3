#include "decode/output/xlsx_messages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace trevo {

namespace {

// Enough of the end of what the library said for its last line.
constexpr off_t kLastWords = 4096;
constexpr std::string_view kReasonStart = "System error = ";

}  // namespace

XlsxMessages::XlsxMessages()
    : caught_(::memfd_create("xlsxwriter-messages", MFD_CLOEXEC)),
      standard_error_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3)) {
  // Without a file in memory the library's lines are dropped, never shown.
  if (!caught_.Valid()) caught_.Reset(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  // With standard error closed the file would take its number, and be closed with it.
  if (caught_.Valid() && caught_.Get() <= STDERR_FILENO)
    caught_ = UniqueFd(::fcntl(caught_.Get(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
}

XlsxMessages::Quiet::Quiet(const XlsxMessages& messages) : messages_(messages) {
  if (!messages_.caught_.Valid()) return;
  std::fflush(stderr);
  quiet_ = ::dup2(messages_.caught_.Get(), STDERR_FILENO) == STDERR_FILENO;
}

XlsxMessages::Quiet::~Quiet() {
  if (!quiet_) return;
  std::fflush(stderr);
  if (messages_.standard_error_.Valid())
    ::dup2(messages_.standard_error_.Get(), STDERR_FILENO);
  else
    ::close(STDERR_FILENO);
}

std::string XlsxMessages::SystemReason() const {
  struct stat caught {};
  if (!caught_.Valid() || ::fstat(caught_.Get(), &caught) != 0) return {};
  const off_t from = std::max<off_t>(0, caught.st_size - kLastWords);
  std::vector<char> said(static_cast<std::size_t>(caught.st_size - from));
  const ssize_t got = ::pread(caught_.Get(), said.data(), said.size(), from);
  if (got <= 0) return {};
  const std::string_view text(said.data(), static_cast<std::size_t>(got));
  const std::size_t at = text.rfind(kReasonStart);
  if (at == std::string_view::npos) return {};
  const std::string_view reason = text.substr(at + kReasonStart.size());
  std::string told(reason.substr(0, reason.find_first_of("\r\n")));
  // The library asks errno whatever failed, and a zip's own failure leaves it at 0.
  return told == std::strerror(0) ? std::string() : told;
}

}  // namespace trevo
