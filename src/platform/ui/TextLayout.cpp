/*
 * Turns shaped paragraphs into lines, and lines into positioned glyphs. BreakLines walks each
 * paragraph cluster by cluster and records code point ranges with their pixel widths; Place later
 * takes one such range, gets its glyphs in visual order and sets them along a pen. Both convert
 * shaping units to pixels through a per-face cache that const methods fill, so one layout must not
 * be used from two threads at once. The font and the paragraphs are held by reference and must
 * outlive the layout.
 */
#include "platform/ui/TextLayout.h"

#include <numeric>

#include "platform/ui/Font.h"

namespace engine {
namespace {

// Scripts that break between any two characters: CJK, kana, Hangul.
bool IsIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x3000 && c <= 0x30FF);
}

constexpr float kSlack = 0.01f;

}  // namespace

TextLayout::TextLayout(Font& font, const std::vector<ShapedParagraph>& paragraphs, int pixelSize)
    : font_(font), paragraphs_(paragraphs), px_(pixelSize) {}

float TextLayout::Scale(int face) const {
    if (size_t(face) >= scales_.size()) scales_.resize(face + 1, -1);
    // A negative entry marks a face whose scale has not been asked for yet.
    if (scales_[face] < 0) scales_[face] = font_.FaceScale(face, px_);
    return scales_[face];
}

std::vector<float> TextLayout::Advances(const ShapedParagraph& p) const {
    std::vector<float> adv(p.size());
    for (size_t i = 0; i < p.size(); ++i) adv[i] = p.advance(i) * Scale(p.face(i));
    return adv;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float maxWidth, bool wrap) const {
    std::vector<Line> lines;
    for (size_t i = 0; i < paragraphs_.size(); ++i) BreakParagraph(i, maxWidth, wrap, lines);
    return lines;
}

void TextLayout::BreakParagraph(size_t index, float maxWidth, bool wrap, std::vector<Line>& out) const {
    const ShapedParagraph& p = paragraphs_[index];
    const std::vector<float> adv = Advances(p);
    auto width = [&](size_t a, size_t b) {
        return std::accumulate(adv.begin() + long(a), adv.begin() + long(b), 0.0f);
    };
    auto clusterEnd = [&](size_t i) {
        do ++i;
        while (i < p.size() && !p.IsClusterStart(i));
        return i;
    };
    struct Break {
        size_t end, next;  // this line ends at end, the next one starts at next
    };
    size_t start = 0;
    Break last{0, 0};  // none while its end is not past the line's start
    float lineWidth = 0;
    for (size_t i = 0; i < p.size(); i = clusterEnd(i)) {
        const char32_t c = p.chars()[i];
        const size_t after = clusterEnd(i);
        if (IsIdeograph(c)) last = Break{i, i};
        lineWidth += adv[i];
        // With advances of 10 and a limit of 40, the space in "abcd e" brings the width to 50: the
        // line ends before it at 4 and the next one starts after it at 5.
        if (c == U' ') last = Break{i, after};  // the break swallows the space
        // A line never breaks before its first cluster, so even a limit narrower than one cluster
        // makes progress.
        if (wrap && i != start && lineWidth > maxWidth + kSlack) {
            Break b = last.end > start ? last : Break{i, i};  // one long word: break inside it
            out.push_back({index, start, b.end, width(start, b.end)});
            start = b.next;
            last = Break{start, start};
            lineWidth = width(start, after);
        }
        if (IsIdeograph(c)) last = Break{after, after};
    }
    // The rest of the paragraph; an empty paragraph still gives one line of zero width.
    out.push_back({index, start, p.size(), width(start, p.size())});
}

void TextLayout::Place(const Line& line, std::vector<PlacedGlyph>& out) const {
    std::vector<ShapedParagraph::Glyph> glyphs;
    paragraphs_[line.paragraph].VisualGlyphs(line.start, line.end, glyphs);
    float pen = 0;
    for (const auto& g : glyphs) {
        float s = Scale(g.face);
        out.push_back({g.face, g.id, pen + g.offsetX * s, g.offsetY * s});
        pen += g.advance * s;
    }
}

}  // namespace engine
