#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/MathTypes.h"

namespace engine {

class FontAtlas;
class Texture;

// A TrueType face (stb_truetype) with fallback faces for the scripts it lacks and a glyph atlas.
// Glyphs are rasterised on first use at the pixel size asked for.
class Font {
public:
    struct Glyph {
        float advance = 0;
        Vector2 offset{0};  // bitmap's bottom left from the pen on the baseline
        Vector2 size{0};
        Vector2 uvMin{0}, uvMax{0};
        bool visible = false;
    };

    // Null with a reason in *error when the file cannot be read or is not a font.
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0, std::string* error = nullptr);
    // Noto Sans with fallbacks covering Latin, Cyrillic, Arabic, Thai, Devanagari, Hebrew and CJK,
    // from Debian's font packages. Never null: with no font installed it draws nothing.
    static std::shared_ptr<Font> Default();
    // A Debian font by family ("Noto Sans Thai", "DejaVu Sans", "Noto Sans CJK JP"...) with the
    // default fallbacks behind it; null when not installed.
    static std::shared_ptr<Font> System(std::string_view family);

    ~Font();
    const std::string& name() const { return name_; }
    void AddFallback(std::shared_ptr<Font> fallback) { fallbacks_.push_back({std::move(fallback), {}, 0, true}); }
    // Loaded only when a glyph is first missing from the faces before it.
    void AddFallback(std::string path, int faceIndex) { fallbacks_.push_back({nullptr, std::move(path), faceIndex, false}); }
    bool HasCodepoint(uint32_t codepoint) const;

    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    float Ascent(int pixelSize) const;
    float Descent(int pixelSize) const;  // negative
    float LineHeight(int pixelSize) const;
    float Kerning(uint32_t left, uint32_t right, int pixelSize) const;

    const std::shared_ptr<Texture>& atlasTexture() const;
    uint64_t atlasGeneration() const;

private:
    struct Face;
    Font();
    float Scale(int pixelSize) const;
    Glyph Rasterise(const Font& face, uint32_t codepoint, int pixelSize);
    const Font* FaceFor(uint32_t codepoint) const;
    static void AddDefaultFallbacks(Font& font);

    std::string name_;
    std::unique_ptr<Face> face_;
    struct Fallback {
        std::shared_ptr<Font> font;
        std::string path;
        int faceIndex = 0;
        bool tried = false;
    };
    mutable std::vector<Fallback> fallbacks_;
    std::unique_ptr<FontAtlas> atlas_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    uint64_t glyphsGeneration_ = 0;
};

}  // namespace engine
