// The text of a number shown every frame, made again only when the number changes. Numbers are
// compared bit for bit, so a sign change of zero or a new not-a-number is formatted like any other.
#pragma once
#include <cstdint>
#include <cstring>
#include <utility>

template <class Text>
class NumberText {
 public:
  template <class Format>
  const Text& Of(float value, Format&& format) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (!made_ || bits != bits_) {
      text_ = std::forward<Format>(format)(value);
      bits_ = bits;
      made_ = true;
    }
    return text_;
  }

 private:
  Text text_{};
  uint32_t bits_ = 0;
  bool made_ = false;
};
