#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/MathTypes.h"

struct hb_font_t;

namespace engine {

class FontAtlas;
class Texture;

// A TrueType face (stb_truetype for bitmaps, HarfBuzz for shaping) with fallback faces for the
// scripts it lacks and a glyph atlas. Glyphs are rasterised on first use at the pixel size asked
// for. Faces are numbered: 0 is this font's own, i + 1 its i-th fallback.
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
    static std::shared_ptr<Font> Load(const std::string& path, int faceIndex = 0,
                                      std::string* error = nullptr);
    // Noto Sans with fallbacks covering Latin, Cyrillic, Arabic, Thai, Devanagari, Hebrew and CJK,
    // from Debian's font packages. Never null: with no font installed it draws nothing.
    static std::shared_ptr<Font> Default();
    // A Debian font by family ("Noto Sans Thai", "DejaVu Sans", "Noto Sans CJK JP"...) with the
    // default fallbacks behind it; null when not installed.
    static std::shared_ptr<Font> System(std::string_view family);

    ~Font();
    const std::string& name() const { return name_; }
    void AddFallback(std::shared_ptr<Font> fallback);
    // Loaded only when a glyph is first missing from the faces before it.
    void AddFallback(std::string path, int faceIndex);
    bool HasCodepoint(uint32_t codepoint) const;

    const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
    // By glyph index in one face, as a shaper names glyphs. `advance` is the unshaped one.
    const Glyph& GetGlyphById(int face, uint32_t glyphId, int pixelSize);

    // The first face that has the code point; 0 (its "missing" box) when none has it.
    int FaceIndexFor(uint32_t codepoint) const;
    bool FaceHas(int face, uint32_t codepoint) const;
    // Null for a face that could not be loaded. Its scale is the face's units per em.
    hb_font_t* ShapingFont(int face) const;
    // Pixels per font unit of that face.
    float FaceScale(int face, int pixelSize) const;
    // Unique among fonts; changes when a fallback is added, so shaped texts know to shape again.
    uint64_t version() const { return version_; }
    float Ascent(int pixelSize) const;
    float Descent(int pixelSize) const;  // negative
    float LineHeight(int pixelSize) const;
    float Kerning(uint32_t left, uint32_t right, int pixelSize) const;

    const std::shared_ptr<Texture>& atlasTexture() const;
    // The same, on a bigger atlas first if this one is crowded: for a text about to be laid out,
    // which then seldom fills the atlas half-way through.
    const std::shared_ptr<Texture>& atlasTextureWithRoom();
    uint64_t atlasGeneration() const;

  private:
    struct Face;
    Font();
    float Scale(int pixelSize) const;
    Glyph Rasterise(const Font& face, int glyphId, int pixelSize);
    const Font* FaceAt(int face) const;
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
    uint64_t version_;
};

}  // namespace engine
