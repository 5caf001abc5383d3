/*
 * Turns one wait for an extended key into two reads, holding its scan code in between.
 */
#include "console/console.h"

namespace trevo {

std::uint8_t Console::ReadKeyCode() {
  if (pending_scan_) {
    const std::uint8_t scan = *pending_scan_;
    pending_scan_.reset();
    return scan;
  }
  const PcKey key = terminal_.WaitKey(page_);
  if (key.code == 0) pending_scan_ = key.scan;
  return key.code;
}

}  // namespace trevo
