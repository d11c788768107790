#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Unicode bidirectional levels of one paragraph (FriBidi), its direction taken from its first
// strong character, and the left-to-right order in which a line of it is shown.
class BidiParagraph {
  public:
    explicit BidiParagraph(const std::u32string& chars);

    bool rightToLeft() const { return rtl_; }
    // Even: left to right; odd: right to left.
    int level(size_t i) const { return levels_.empty() ? 0 : levels_[i]; }
    // Logical indices of [start, end) from the leftmost shown to the rightmost.
    std::vector<uint32_t> VisualOrder(size_t start, size_t end) const;

  private:
    std::vector<uint32_t> types_;
    std::vector<int8_t> levels_;  // empty when the whole paragraph is left to right
    bool rtl_ = false;
};

}  // namespace engine
