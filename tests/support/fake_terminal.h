#pragma once
// A terminal for headless tests: it serves scripted keys and keeps every page it was shown.
#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/terminal_port.h"
#include "console/text_page.h"

namespace trevo::testing {

// Common keys as the keyboard reports them.
using keys::Char;
using keys::kAltB;
using keys::kAltM;
using keys::kAltN;
using keys::kBackspace;
using keys::kDown;
using keys::kEnter;
using keys::kEsc;
using keys::kF1;
using keys::kUp;

class FakeTerminal final : public TerminalPort {
 public:
  FakeTerminal() = default;
  FakeTerminal(std::initializer_list<PcKey> keys) : keys_(keys) {}

  void Push(PcKey key) { keys_.push_back(key); }
  void Push(std::initializer_list<PcKey> keys) { keys_.insert(keys_.end(), keys); }
  // Every character of `text` as an ordinary key.
  void Type(std::string_view text);

  // When the script runs out, Esc is served: every screen leaves on Esc, so a short script
  // ends a session instead of hanging it. `Overruns` tells whether that happened.
  PcKey WaitKey(const TextPage& page) override;
  void ShowFrame(const TextPage& page) override { frames_.push_back(page); }
  bool ShowsAnimations() const override { return animations_; }
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

  void SetShowsAnimations(bool on) { animations_ = on; }
  const std::vector<TextPage>& Waits() const { return waits_; }  // page at each key wait
  const std::vector<TextPage>& Frames() const { return frames_; }
  int Overruns() const { return overruns_; }
  std::size_t KeysLeft() const { return keys_.size(); }
  int Suspends() const { return suspends_; }
  int Resumes() const { return resumes_; }

 private:
  std::deque<PcKey> keys_;
  std::vector<TextPage> waits_;
  std::vector<TextPage> frames_;
  bool animations_ = false;
  int overruns_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
};

}  // namespace trevo::testing
