#pragma once
// How one key code moves the highlight of the main menu. Entry 4 is the blank separator row,
// so no key leaves the highlight there.
#include <cstdint>

#include "console/pc_keys.h"

namespace trevo {

inline constexpr std::uint8_t kFreightEntry = 1;
inline constexpr std::uint8_t kPassengerEntry = 2;
inline constexpr std::uint8_t kAboutEntry = 3;
inline constexpr std::uint8_t kFirstMenuEntry = kFreightEntry;
inline constexpr std::uint8_t kSeparatorEntry = 4;
inline constexpr std::uint8_t kEndEntry = 5;

// The code is taken as it comes, with no regard to a zero before it: the zero of an arrow key
// changes nothing and its scan code then moves. The letters H and P share the arrows' scan
// codes and move the highlight too.
constexpr std::uint8_t NextMenuSelection(std::uint8_t selection, std::uint8_t code) {
  if (code == scan::kUp) --selection;
  if (code == scan::kDown) ++selection;
  if (selection == 0) selection = kEndEntry;
  if (selection == kEndEntry + 1) selection = kFirstMenuEntry;
  if (selection == kSeparatorEntry && code == scan::kUp) selection = kSeparatorEntry - 1;
  if (selection == kSeparatorEntry && code == scan::kDown) selection = kEndEntry;
  if (code == key_code::kEsc) selection = kEndEntry;
  return selection;
}

}  // namespace trevo
