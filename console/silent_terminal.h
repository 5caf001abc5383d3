#pragma once
// A terminal that shows nothing and ends every screen at its first key: for code that only
// writes pages and never waits for a key (the benchmarks and fuzz targets of the lookups).
#include "console/terminal_port.h"

namespace trevo {

class SilentTerminal final : public TerminalPort {
 public:
  PcKey WaitKey(const TextPage&) override { return PcKey{27, 0}; }
  void ShowFrame(const TextPage&) override {}
  bool ShowsAnimations() const override { return false; }
  void Suspend() override {}
  void Resume() override {}
};

}  // namespace trevo
