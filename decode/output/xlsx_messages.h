#pragma once
// libxlsxwriter tells what went wrong on standard error, in English, beside the error code it
// returns. Around each call into it standard error points into a file in memory instead, so
// that none of its lines reaches the user; the run says the failure once, in Polish, with the
// system's reason the library gave.
#include <string>

#include "console/unique_fd.h"

namespace trevo {

class XlsxMessages {
 public:
  XlsxMessages();

  // For its lifetime, what is written to standard error goes into the messages.
  class Quiet {
   public:
    explicit Quiet(const XlsxMessages& messages);
    ~Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

   private:
    const XlsxMessages& messages_;
    bool quiet_ = false;
  };

  // The system's reason in the library's last "System error = …", empty when it gave none.
  std::string SystemReason() const;

 private:
  UniqueFd caught_;
  UniqueFd standard_error_;  // as the program had it; none when it was closed
};

}  // namespace trevo
