#pragma once
// The motion of the closing effect: a picture that slides up faster and faster, one step per
// display frame, until it has moved the height of the whole page.
#include <array>
#include <cstddef>
#include <cstdint>

#include "console/text_page.h"

namespace trevo {

inline constexpr int kScanLinesPerRow = 16;
inline constexpr std::uint16_t kScrollDistance = kRows * kScanLinesPerRow;  // 400
inline constexpr std::uint16_t kScrollAcceleration = 10;
inline constexpr std::uint16_t kScrollSpeedDivisor = 32;

// The position, in scan lines, after each step; the step that reaches the full distance is the
// end and is never shown.
struct ScrollStep {
  std::uint16_t position = 0;
  std::uint16_t speed = 0;
  constexpr bool Finished() const { return position >= kScrollDistance; }
  constexpr ScrollStep Next() const {
    const auto faster = static_cast<std::uint16_t>(speed + kScrollAcceleration);
    return {static_cast<std::uint16_t>(position + faster / kScrollSpeedDivisor), faster};
  }
};

constexpr std::size_t CountScrollFrames() {
  std::size_t frames = 0;
  for (ScrollStep step; !step.Finished(); step = step.Next()) ++frames;
  return frames;
}

inline constexpr std::size_t kScrollFrames = CountScrollFrames();

// The scan-line positions of the frames that are shown, in order.
constexpr std::array<std::uint16_t, kScrollFrames> ScrollPositions() {
  std::array<std::uint16_t, kScrollFrames> positions{};
  ScrollStep step;
  for (auto& position : positions) {
    position = step.position;
    step = step.Next();
  }
  return positions;
}

// The page as it shows when its picture has moved up by `rows` whole rows: the rows that come
// up from below are blank.
TextPage PageMovedUp(const TextPage& page, int rows);

}  // namespace trevo
