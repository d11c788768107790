#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ShapedParagraph.h"

namespace engine {

class Font;

// Lines of shaped paragraphs at one pixel size: words wrap at a width (between clusters, after
// spaces, which the break swallows, or on either side of an ideograph), and a line's glyphs are placed left
// to right as the bidi order shows them.
class TextLayout {
  public:
    struct Line {
        size_t paragraph = 0;
        size_t start = 0, end = 0;  // code points of that paragraph
        float width = 0;
    };
    struct PlacedGlyph {
        int face = 0;
        uint32_t id = 0;
        float x = 0, y = 0;  // pen position from the line's left end on the baseline
    };

    TextLayout(Font& font, const std::vector<ShapedParagraph>& paragraphs, int pixelSize);

    std::vector<Line> BreakLines(float maxWidth, bool wrap) const;
    void Place(const Line& line, std::vector<PlacedGlyph>& out) const;

  private:
    // Advances in pixels per code point of one paragraph.
    std::vector<float> Advances(const ShapedParagraph& p) const;
    void BreakParagraph(size_t index, float maxWidth, bool wrap, std::vector<Line>& out) const;
    float Scale(int face) const;

    Font& font_;
    const std::vector<ShapedParagraph>& paragraphs_;
    int px_;
    mutable std::vector<float> scales_;  // per face, filled on first use
};

}  // namespace engine
