#pragma once
// The text value of the whole program: at most 255 single-byte characters, cut there.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trevo {

class Text {
 public:
  static constexpr std::size_t kCapacity = 255;

  constexpr Text() = default;
  constexpr Text(std::string_view s) { Assign(s); }  // NOLINT: texts are made from views freely

  constexpr void Assign(std::string_view s) {
    size_ = 0;
    for (char c : s) Append(c);
  }
  // Characters past the capacity are dropped, as a reader of an over-long field expects.
  constexpr void Append(char c) {
    if (size_ < kCapacity) chars_[size_++] = c;
  }
  constexpr void Clear() { size_ = 0; }
  constexpr std::size_t Size() const { return size_; }
  constexpr bool Empty() const { return size_ == 0; }
  constexpr char operator[](std::size_t i) const { return chars_[i]; }
  constexpr std::string_view View() const { return {chars_.data(), size_}; }
  constexpr operator std::string_view() const { return View(); }  // NOLINT

  friend constexpr bool operator==(const Text& a, const Text& b) { return a.View() == b.View(); }
  friend constexpr bool operator==(const Text& a, std::string_view b) { return a.View() == b; }

 private:
  std::array<char, kCapacity> chars_{};
  std::uint8_t size_ = 0;
};

}  // namespace trevo
