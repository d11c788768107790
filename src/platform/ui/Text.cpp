/*
 * Lays out text and appends two triangles for each visible glyph. PopulateMesh gets the paragraphs
 * from Shaped(), the pixel size from EffectiveFontSize() and the lines from TextLayout, then
 * fetches each glyph from the font. Shaping does not depend on the pixel size, so best fit tries
 * many sizes on one cached result. Fetching glyphs can restart the font's atlas, so the mesh may
 * be built twice.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShapedParagraph.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextShaper.h"

namespace engine {
namespace {

float BlockHeight(Font& font, size_t lines, int px, float spacing) {
    // Spacing applies only between baselines. Three lines with line height 50, ascent 40 and
    // descent -10 take 100 + 40 + 10 = 150.
    return font.LineHeight(px) * spacing * (lines - 1) + font.Ascent(px) - font.Descent(px);
}

bool Fits(Font& font, const std::vector<ShapedParagraph>& shaped, int px, const RectTransform::Rect& r,
          float spacing, bool wrap) {
    auto lines = TextLayout(font, shaped, px).BreakLines(r.width, wrap);
    if (BlockHeight(font, lines.size(), px, spacing) > r.height + 0.01f) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const auto& l) { return l.width <= r.width + 0.01f; });
}

}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The top bits of the lead byte give the length, and 0 marks a byte that cannot start a
        // sequence. For C3 A9, C3 >> 5 is 6, so the length is 2 and the result is (3 << 6) | 0x29
        // = 0xE9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = s[i + k];
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is dropped, so an intact character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

Font& Text::activeFont() const {
    return font ? *font : *Font::Default();
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return activeFont().atlasTextureWithRoom();
}

const std::vector<ShapedParagraph>& Text::Shaped() const {
    Font& f = activeFont();
    if (!shaped_ || shapedText_ != text || shapedFontVersion_ != f.version()) {
        shaped_ = std::make_shared<const std::vector<ShapedParagraph>>(TextShaper::Shape(f, text));
        shapedText_ = text;
        shapedFontVersion_ = f.version();
    }
    // The reference points into shaped_ and lasts only until a later call shapes again.
    return *shaped_;
}

int Text::EffectiveFontSize() const {
    if (!resizeTextForBestFit || !rectTransform()) return fontSize;
    auto r = rectTransform()->rect();
    const auto& shaped = Shaped();
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    if (Fits(activeFont(), shaped, hi, r, lineSpacing, wrap)) return hi;
    // hi is known not to fit, while lo is never tested at the minimum, so the minimum comes back
    // even when the text overflows. From 10 and 40 the first try is 25; if it fits, the next is
    // 32.
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        (Fits(activeFont(), shaped, mid, r, lineSpacing, wrap) ? lo : hi) = mid;
    }
    return lo;
}

float Text::preferredWidth() const {
    float best = 0;
    for (auto& l : TextLayout(activeFont(), Shaped(), fontSize).BreakLines(0, false))
        best = std::max(best, l.width);
    return best;
}

void Text::PopulateMesh(std::vector<SpriteVertex>& out) const {
    if (text.empty() || !rectTransform()) return;
    Font& f = activeFont();
    const size_t start = out.size();
    std::vector<TextLayout::PlacedGlyph> placed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before any glyph is fetched, so that a restart during the loop shows up as a
        // changed number; UVs taken before it would no longer match the atlas.
        uint64_t generation = f.atlasGeneration();
        // Drops the quads of an abandoned attempt but keeps what the caller already had in the
        // list.
        out.resize(start);
        auto r = rectTransform()->rect();
        int px = EffectiveFontSize();
        TextLayout layout(f, Shaped(), px);
        auto lines = layout.BreakLines(r.width, horizontalOverflow == HorizontalWrapMode::Wrap);
        float lineH = f.LineHeight(px) * lineSpacing;
        float blockH = BlockHeight(f, lines.size(), px, lineSpacing);
        // Relies on TextAnchor being listed row by row, three to a row: MiddleRight is 5, so col
        // is 2 and row is 1.
        int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
        // A middle block of 40 in a height of 100 starts at r.y + 70, leaving 30 above and below.
        float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;
        float baseline = top - f.Ascent(px);
        Color c = drawColor();
        for (const TextLayout::Line& line : lines) {
            float x = col == 0   ? r.x
                      : col == 1 ? r.x + (r.width - line.width) * 0.5f
                                 : r.x + r.width - line.width;
            placed.clear();
            layout.Place(line, placed);
            for (const TextLayout::PlacedGlyph& p : placed) {
                Font::Glyph g = f.GetGlyphById(p.face, p.id, px);
                if (!g.visible) continue;
                // Only the first corner is rounded; p1 is measured from it, so rounding never
                // changes a glyph's size.
                Vector2 p0{std::round(x + p.x + g.offset.x), std::round(baseline + p.y + g.offset.y)};
                Vector2 p1 = p0 + g.size;
                SpriteVertex a{{p0.x, p0.y, 0}, g.uvMin, c}, b{{p0.x, p1.y, 0}, {g.uvMin.x, g.uvMax.y}, c};
                SpriteVertex d{{p1.x, p1.y, 0}, g.uvMax, c}, e{{p1.x, p0.y, 0}, {g.uvMax.x, g.uvMin.y}, c};
                out.insert(out.end(), {a, b, d, a, d, e});
            }
            baseline -= lineH;
        }
        if (generation == f.atlasGeneration()) return;  // else the atlas started over mid-way: lay out again
    }
}

}  // namespace engine
