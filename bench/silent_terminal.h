#pragma once
// A terminal that shows nothing and ends every screen at its first key: for benchmarks that only
// write pages.
#include "console/terminal_port.h"

namespace trevo::bench {

class SilentTerminal final : public TerminalPort {
 public:
  PcKey WaitKey(const TextPage&) override { return {27, 0}; }
  void ShowFrame(const TextPage&) override {}
  bool ShowsAnimations() const override { return false; }
  void Suspend() override {}
  void Resume() override {}
};

}  // namespace trevo::bench
