#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

struct Line {
    std::u32string chars;
    float width = 0;
};

float Advance(Font& font, const std::u32string& s, int px) {
    float w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        w += font.GetGlyph(s[i], px).advance;
        if (i + 1 < s.size()) w += font.Kerning(s[i], s[i + 1], px);
    }
    return w;
}

bool IsBreakable(char32_t c) {
    // Spaces, and ideographic scripts which break between any two characters.
    return c == U' ' || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x3000 && c <= 0x30FF);
}

std::vector<Line> BreakLines(Font& font, const std::u32string& text, int px, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::u32string current;
    size_t lastBreak = std::u32string::npos;
    auto flush = [&] {
        lines.push_back({current, Advance(font, current, px)});
        current.clear();
        lastBreak = std::u32string::npos;
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flush();
            continue;
        }
        current.push_back(c);
        if (IsBreakable(c)) lastBreak = current.size() - 1;
        if (!wrap || current.size() < 2 || Advance(font, current, px) <= maxWidth + 0.01f) continue;
        std::u32string rest;
        if (lastBreak != std::u32string::npos && lastBreak > 0) {
            bool space = current[lastBreak] == U' ';
            rest = current.substr(lastBreak + 1);
            current.resize(space ? lastBreak : lastBreak + 1);
        } else {
            rest = current.substr(current.size() - 1);  // one long word: break inside it
            current.pop_back();
        }
        flush();
        current = rest;
    }
    flush();
    return lines;
}

bool Fits(Font& font, const std::u32string& text, int px, const RectTransform::Rect& r, float spacing, bool wrap) {
    auto lines = BreakLines(font, text, px, r.width, wrap);
    float height = font.LineHeight(px) * spacing * (lines.size() - 1) + font.Ascent(px) - font.Descent(px);
    if (height > r.height + 0.01f) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= r.width + 0.01f; });
}

}  // namespace

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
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
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

Font& Text::activeFont() const { return font ? *font : *Font::Default(); }

std::shared_ptr<Texture> Text::mainTexture() const { return activeFont().atlasTexture(); }

int Text::EffectiveFontSize() const {
    if (!resizeTextForBestFit || !rectTransform()) return fontSize;
    auto r = rectTransform()->rect();
    auto chars = DecodeUtf8(text);
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
    if (Fits(activeFont(), chars, hi, r, lineSpacing, wrap)) return hi;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        (Fits(activeFont(), chars, mid, r, lineSpacing, wrap) ? lo : hi) = mid;
    }
    return lo;
}

float Text::preferredWidth() const {
    float best = 0;
    for (auto& l : BreakLines(activeFont(), DecodeUtf8(text), fontSize, 0, false)) best = std::max(best, l.width);
    return best;
}

void Text::PopulateMesh(std::vector<SpriteVertex>& out) const {
    if (text.empty() || !rectTransform()) return;
    Font& f = activeFont();
    const size_t start = out.size();
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t generation = f.atlasGeneration();
        out.resize(start);
        auto r = rectTransform()->rect();
        int px = EffectiveFontSize();
        auto lines = BreakLines(f, DecodeUtf8(text), px, r.width, horizontalOverflow == HorizontalWrapMode::Wrap);
        float lineH = f.LineHeight(px) * lineSpacing;
        float blockH = lineH * (lines.size() - 1) + f.Ascent(px) - f.Descent(px);
        int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
        float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;
        float baseline = top - f.Ascent(px);
        Color c = drawColor();
        for (const Line& line : lines) {
            float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - line.width) * 0.5f : r.x + r.width - line.width;
            for (size_t i = 0; i < line.chars.size(); ++i) {
                Font::Glyph g = f.GetGlyph(line.chars[i], px);
                if (g.visible) {
                    Vector2 p0{std::round(x + g.offset.x), std::round(baseline + g.offset.y)};
                    Vector2 p1 = p0 + g.size;
                    SpriteVertex a{{p0.x, p0.y, 0}, g.uvMin, c}, b{{p0.x, p1.y, 0}, {g.uvMin.x, g.uvMax.y}, c};
                    SpriteVertex d{{p1.x, p1.y, 0}, g.uvMax, c}, e{{p1.x, p0.y, 0}, {g.uvMax.x, g.uvMin.y}, c};
                    out.insert(out.end(), {a, b, d, a, d, e});
                }
                x += g.advance;
                if (i + 1 < line.chars.size()) x += f.Kerning(line.chars[i], line.chars[i + 1], px);
            }
            baseline -= lineH;
        }
        if (generation == f.atlasGeneration()) return;  // else the atlas started over mid-way: lay out again
    }
}

}  // namespace engine
