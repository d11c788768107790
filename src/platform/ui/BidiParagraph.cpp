#include "platform/ui/BidiParagraph.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace engine {

static_assert(sizeof(FriBidiChar) == sizeof(char32_t) && sizeof(FriBidiCharType) == sizeof(uint32_t) &&
              sizeof(FriBidiLevel) == sizeof(int8_t));

BidiParagraph::BidiParagraph(const std::u32string& chars) {
    const auto* str = reinterpret_cast<const FriBidiChar*>(chars.data());
    const auto n = FriBidiStrIndex(chars.size());
    types_.resize(chars.size());
    fribidi_get_bidi_types(str, n, types_.data());
    // Most labels are Latin or CJK only: keep their lines as they are, without levels.
    if (std::none_of(types_.begin(), types_.end(),
                     [](uint32_t t) { return FRIBIDI_IS_RTL(t) || FRIBIDI_IS_ARABIC(t); }))
        return;
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bracket_types(str, n, types_.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    levels_.resize(chars.size());
    if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), n, &direction,
                                             reinterpret_cast<FriBidiLevel*>(levels_.data()))) {
        levels_.clear();  // out of memory: shown left to right
        return;
    }
    rtl_ = FRIBIDI_IS_RTL(direction);
}

std::vector<uint32_t> BidiParagraph::VisualOrder(size_t start, size_t end) const {
    std::vector<FriBidiStrIndex> map(end);
    std::iota(map.begin() + long(start), map.end(), FriBidiStrIndex(start));
    if (!levels_.empty() && end > start) {
        // Reordering rewrites the levels of trailing spaces (rule L1): on a copy, per line.
        std::vector<int8_t> levels = levels_;
        if (!fribidi_reorder_line(0, types_.data(), FriBidiStrIndex(end - start), FriBidiStrIndex(start),
                                  rtl_ ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR,
                                  reinterpret_cast<FriBidiLevel*>(levels.data()), nullptr, map.data()))
            std::iota(map.begin() + long(start), map.end(),
                      FriBidiStrIndex(start));  // out of memory: as stored
    }
    return {map.begin() + long(start), map.end()};
}

}  // namespace engine
