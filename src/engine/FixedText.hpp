#pragma once
// A text of bounded length kept inline, so the texts drawn every step need no heap.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/NumberText.hpp"

namespace orv {

template <std::size_t Capacity>
class FixedText {
 public:
  FixedText() = default;
  explicit FixedText(std::string_view text) { append(text); }

  // Appends what fits; a text never grows past its capacity.
  FixedText& append(std::string_view text) {
    const std::size_t n = text.size() < Capacity - size_ ? text.size() : Capacity - size_;
    for (std::size_t i = 0; i < n; ++i) chars_[size_ + i] = text[i];
    size_ += n;
    return *this;
  }
  // Appends a whole number in plain digits.
  FixedText& appendWhole(long long value) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    do {
      digits[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    if (negative) append("-");
    for (int i = n - 1; i >= 0; --i) append(std::string_view(&digits[i], 1));
    return *this;
  }
  // Appends any amount as whole digits, its fraction dropped ("6500000000", never "6.5e+09");
  // amounts too large for whole-number arithmetic keep their leading digits exactly, as
  // many as the text has room for.
  FixedText& appendDigits(double value) {
    if (value != value) return append("0");  // NaN
    if (value > -9e18 && value < 9e18) return appendWhole(static_cast<long long>(value));
    constexpr int kRoom = Capacity < kNumberTextMax ? kNumberTextMax : static_cast<int>(Capacity);
    char buf[kRoom];
    const int n = writePlainWhole(value, buf, kRoom);
    return append(std::string_view(buf, static_cast<std::size_t>(n)));
  }
  FixedText& operator<<(std::string_view text) { return append(text); }

  std::string_view view() const { return std::string_view(chars_.data(), size_); }
  operator std::string_view() const { return view(); }
  std::size_t size() const { return size_; }
  void clear() { size_ = 0; }

 private:
  std::array<char, Capacity> chars_{};
  std::size_t size_ = 0;
};

}  // namespace orv
