/*
 * Serves queued keys first in, first out, and copies the page at each wait before looking for a
 * key, so waits answered by the fallback Esc are kept too.
 */
#include "tests/support/fake_terminal.h"

namespace trevo::testing {

void FakeTerminal::Type(std::string_view text) {
  for (char c : text) keys_.push_back(Char(c));
}

PcKey FakeTerminal::WaitKey(const TextPage& page) {
  waits_.push_back(page);
  if (keys_.empty()) {
    ++overruns_;
    return kEsc;
  }
  const PcKey key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace trevo::testing
