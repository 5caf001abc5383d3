#pragma once
// A number's decimal digits, in a buffer of its own: written on a page or into a fixed text
// with nothing allocated.
#include <array>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string_view>

namespace trevo {

class NumberText {
 public:
  explicit NumberText(long long number) {
    size_ = static_cast<std::size_t>(
        std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
        digits_.data());
  }
  std::string_view View() const { return {digits_.data(), size_}; }

 private:
  std::array<char, std::numeric_limits<long long>::digits10 + 2> digits_{};  // and a sign
  std::size_t size_ = 0;
};

}  // namespace trevo
