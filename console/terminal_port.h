#pragma once
// What a screen needs from a real terminal, and all it may know of one. The ncurses backend
// implements it for the program; tests implement it with scripted keys.
#include "console/pc_keys.h"
#include "console/text_page.h"

namespace trevo {

class TerminalPort {
 public:
  virtual ~TerminalPort() = default;
  // Paints what changed on the page, then waits for the next key.
  virtual PcKey WaitKey(const TextPage& page) = 0;
  // One frame of an animation: paints the page, then waits for the next display frame (70 Hz).
  virtual void ShowFrame(const TextPage& page) = 0;
  // False when the output is no terminal: animations are then left out.
  virtual bool ShowsAnimations() const = 0;
  // Hands the terminal to a child program in its normal modes, and takes it back; after
  // Resume the next paint draws the whole page, whatever the child left on the screen.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace trevo
