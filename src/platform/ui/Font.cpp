/*
 * Loads font files and turns code points or glyph ids into bitmaps in an atlas, cached per face,
 * glyph and pixel size. Load reads the bytes through a cache shared by all fonts and sets up
 * stb_truetype and HarfBuzz on them. GetGlyph picks a face, and GetGlyphById returns the cached
 * glyph or has Rasterise draw it. Glyphs from fallback faces go into this font's own atlas, and
 * the cache is emptied whenever the atlas generation changes, because the texture coordinates in
 * it no longer hold.
 */
#include "platform/ui/Font.h"

#include <hb.h>
#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/FontAtlas.h"

namespace engine {
namespace {

struct SystemFace {
    std::string_view family;
    const char* file;
    int index;
};

// Debian's font packages: fonts-noto-core, fonts-noto-cjk, fonts-dejavu-core.
constexpr SystemFace kSystemFaces[] = {
    {"Noto Sans", "truetype/noto/NotoSans-Regular.ttf", 0},
    {"Noto Sans Bold", "truetype/noto/NotoSans-Bold.ttf", 0},
    {"Noto Sans Arabic", "truetype/noto/NotoSansArabic-Regular.ttf", 0},
    {"Noto Sans Thai", "truetype/noto/NotoSansThai-Regular.ttf", 0},
    {"Noto Sans Devanagari", "truetype/noto/NotoSansDevanagari-Regular.ttf", 0},
    {"Noto Sans Hebrew", "truetype/noto/NotoSansHebrew-Regular.ttf", 0},
    {"Noto Sans CJK JP", "opentype/noto/NotoSansCJK-Regular.ttc", 0},
    {"Noto Sans CJK KR", "opentype/noto/NotoSansCJK-Regular.ttc", 1},
    {"Noto Sans CJK SC", "opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"DejaVu Sans", "truetype/dejavu/DejaVuSans.ttf", 0},
    {"DejaVu Sans Bold", "truetype/dejavu/DejaVuSans-Bold.ttf", 0},
};
// FaceIndexFor takes the first face that has a character, so the order decides which font draws
// one that several of them share.
constexpr std::string_view kFallbackOrder[] = {"Noto Sans Arabic", "Noto Sans Thai",   "Noto Sans Devanagari",
                                               "Noto Sans Hebrew", "Noto Sans CJK SC", "DejaVu Sans"};

std::string SystemPath(const SystemFace& f) {
    return std::string("/usr/share/fonts/") + f.file;
}

const SystemFace* FindFace(std::string_view family) {
    for (const auto& f : kSystemFaces)
        if (f.family == family) return &f;
    return nullptr;
}

// Glyph ids are 16-bit in TrueType and OpenType.
uint64_t Key(int face, uint32_t glyphId, int pixelSize) {
    // The pixel size sits above bit 32, the face in bits 16 to 31 and the glyph below: size 2,
    // face 1, glyph 5 gives 0x200010005.
    return (uint64_t(pixelSize) << 32) | (uint64_t(face) << 16) | (glyphId & 0xFFFF);
}

// One counter serves all fonts, so no two share a version; the first value is 1.
uint64_t NextVersion() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

using FileBytes = std::shared_ptr<const std::vector<unsigned char>>;

// Every scene's texts load the same few font files, so each is read once while it stays as it
// was; faces only read the bytes.
FileBytes ReadShared(const std::string& path) {
    struct Kept {
        std::filesystem::file_time_type written;
        uintmax_t size = 0;
        FileBytes bytes;
    };
    // The lock is held while reading too, so threads asking for the same file at once read it only
    // once.
    static std::mutex mutex;
    static std::map<std::string, Kept> kept;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    const uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    Kept& file = kept[path];
    // A changed time or size leads to a new read; faces already loaded keep the old bytes through
    // their shared pointer.
    if (file.bytes && file.written == written && file.size == size) return file.bytes;
    std::ifstream in(path, std::ios::binary);
    auto bytes = std::make_shared<std::vector<unsigned char>>(size);
    // A failed read leaves the entry as it was, so the next call tries again.
    if (!in || !in.read(reinterpret_cast<char*>(bytes->data()), std::streamsize(size))) return nullptr;
    file = {written, size, bytes};
    return bytes;
}

}  // namespace

// Both `info` and `shaping` point into `data`, which must live as long as they do. The destructor
// body runs before members are destroyed, so the HarfBuzz font goes first.
struct Font::Face {
    FileBytes data;
    stbtt_fontinfo info{};
    hb_font_t* shaping = nullptr;  // reads `data` in place

    ~Face() { hb_font_destroy(shaping); }
    void StartShaping(int faceIndex) {
        // HarfBuzz gets no destroy callback and does not own the bytes. The font holds a reference
        // to the face and the face to the blob, so the local references can be dropped right away.
        hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data->data()), unsigned(data->size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, unsigned(faceIndex));
        shaping = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
};

Font::Font() : version_(NextVersion()) {}
Font::~Font() = default;

void Font::AddFallback(std::shared_ptr<Font> fallback) {
    // Marked as tried, since there is no path for FaceAt to load.
    fallbacks_.push_back({std::move(fallback), {}, 0, true});
    version_ = NextVersion();
}

void Font::AddFallback(std::string path, int faceIndex) {
    fallbacks_.push_back({nullptr, std::move(path), faceIndex, false});
    version_ = NextVersion();
}

std::shared_ptr<Font> Font::Load(const std::string& path, int faceIndex, std::string* error) {
    auto face = std::make_unique<Face>();
    face->data = ReadShared(path);
    if (!face->data) {
        if (error) *error = "cannot open font " + path;
        return nullptr;
    }
    // The offset is negative when the file has no face with this index.
    int offset = stbtt_GetFontOffsetForIndex(face->data->data(), faceIndex);
    if (offset < 0 || !stbtt_InitFont(&face->info, face->data->data(), offset)) {
        if (error) *error = path + " is not a TrueType font (face " + std::to_string(faceIndex) + ")";
        return nullptr;
    }
    face->StartShaping(faceIndex);
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<Font> font(new Font());
    font->name_ = std::filesystem::path(path).stem().string();
    font->face_ = std::move(face);
    return font;
}

void Font::AddDefaultFallbacks(Font& font) {
    for (std::string_view family : kFallbackOrder)
        if (const SystemFace* f = FindFace(family);
            f && font.name_ != std::filesystem::path(f->file).stem().string())
            font.AddFallback(SystemPath(*f), f->index);
}

std::shared_ptr<Font> Font::System(std::string_view family) {
    const SystemFace* f = FindFace(family);
    if (!f) return nullptr;
    auto font = Load(SystemPath(*f), f->index);
    if (!font) return nullptr;
    font->name_ = std::string(family);
    AddDefaultFallbacks(*font);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // Chosen once, on the first call, and kept for the rest of the run; a font installed later is
    // not picked up.
    static std::shared_ptr<Font> font = [] {
        for (std::string_view family : {"Noto Sans", "DejaVu Sans"})
            if (auto f = System(family)) return f;
        Log::Warning("no font found under /usr/share/fonts: texts are invisible (install fonts-noto-core)");
        std::shared_ptr<Font> empty(new Font());
        empty->name_ = "none";
        return empty;
    }();
    return font;
}

bool Font::HasCodepoint(uint32_t cp) const {
    // Glyph index 0 means the face lacks the character.
    return face_ && stbtt_FindGlyphIndex(&face_->info, int(cp)) != 0;
}

int Font::FaceIndexFor(uint32_t cp) const {
    if (HasCodepoint(cp)) return 0;
    // Asking a fallback may load its file, so the search stops at the first match.
    for (size_t i = 0; i < fallbacks_.size(); ++i)
        if (FaceHas(int(i) + 1, cp)) return int(i) + 1;
    return 0;
}

// Maps a face number to the font behind it, loading a fallback given by path on first need. A
// fallback that fails keeps its number and yields null, so the numbers of those after it do not
// shift.
const Font* Font::FaceAt(int face) const {
    if (face <= 0) return face_ ? this : nullptr;
    if (size_t(face) > fallbacks_.size()) return nullptr;
    Fallback& fb = fallbacks_[face - 1];
    if (!fb.tried) {
        // Set before loading, so a missing file is not looked for again at every character.
        fb.tried = true;
        fb.font = Load(fb.path, fb.faceIndex);
    }
    return fb.font && fb.font->face_ ? fb.font.get() : nullptr;
}

bool Font::FaceHas(int face, uint32_t cp) const {
    const Font* f = FaceAt(face);
    return f && f->HasCodepoint(cp);
}

hb_font_t* Font::ShapingFont(int face) const {
    const Font* f = FaceAt(face);
    return f ? f->face_->shaping : nullptr;
}

float Font::FaceScale(int face, int px) const {
    const Font* f = FaceAt(face);
    return f ? f->Scale(px) : 0;
}

float Font::Scale(int px) const {
    return face_ ? stbtt_ScaleForMappingEmToPixels(&face_->info, float(px)) : 0;
}

float Font::Ascent(int px) const {
    // Without a face the metrics are made up but agree with each other: at 20 pixels 16 up, 4 down
    // and a line of 20.
    if (!face_) return px * 0.8f;
    int a, d, g;
    stbtt_GetFontVMetrics(&face_->info, &a, &d, &g);
    return a * Scale(px);
}

float Font::Descent(int px) const {
    if (!face_) return -px * 0.2f;
    int a, d, g;
    stbtt_GetFontVMetrics(&face_->info, &a, &d, &g);
    return d * Scale(px);
}

float Font::LineHeight(int px) const {
    if (!face_) return float(px);
    int a, d, g;
    stbtt_GetFontVMetrics(&face_->info, &a, &d, &g);
    // The descent is negative, so subtracting it adds. With 1000 units per em, 800, -200 and a gap
    // of 100 make 1100 units, or 22 pixels at size 20.
    return (a - d + g) * Scale(px);
}

float Font::Kerning(uint32_t left, uint32_t right, int px) const {
    // Pairs are looked up in this font's own face only; if either character is missing from it,
    // there is no kerning.
    if (!face_ || !HasCodepoint(left) || !HasCodepoint(right)) return 0;
    return stbtt_GetCodepointKernAdvance(&face_->info, int(left), int(right)) * Scale(px);
}

const std::shared_ptr<Texture>& Font::atlasTexture() const {
    // Made on first use, so a font that draws nothing costs no texture.
    if (!atlas_) const_cast<Font*>(this)->atlas_ = std::make_unique<FontAtlas>();
    return atlas_->texture();
}

const std::shared_ptr<Texture>& Font::atlasTextureWithRoom() {
    atlasTexture();
    // Growing invalidates the glyphs handed out so far, so call this before placing any of a
    // text's glyphs.
    atlas_->GrowIfCrowded();
    return atlas_->texture();
}

uint64_t Font::atlasGeneration() const {
    return atlas_ ? atlas_->generation() : 0;
}

const Font::Glyph& Font::GetGlyph(uint32_t cp, int px) {
    int face = FaceIndexFor(cp);
    const Font* f = FaceAt(face);
    return GetGlyphById(face, f ? uint32_t(stbtt_FindGlyphIndex(&f->face_->info, int(cp))) : 0, px);
}

// The returned reference lasts until the cache is next cleared, which a later call can do when its
// glyph fills the atlas; copy what must outlive that.
const Font::Glyph& Font::GetGlyphById(int face, uint32_t glyphId, int px) {
    atlasTexture();
    if (glyphsGeneration_ != atlas_->generation()) {
        glyphs_.clear();
        glyphsGeneration_ = atlas_->generation();
    }
    uint64_t key = Key(face, glyphId, px);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    const Font* f = FaceAt(face);
    Glyph g = f ? Rasterise(*f, int(glyphId), px) : Glyph{};
    // Rasterising may have filled the atlas and started it over.
    if (glyphsGeneration_ != atlas_->generation()) {
        // The older entries refer to the atlas before it started over, while g was placed after
        // that, so g is stored once they are gone.
        glyphs_.clear();
        glyphsGeneration_ = atlas_->generation();
    }
    return glyphs_[key] = g;
}

Font::Glyph Font::Rasterise(const Font& face, int glyph, int px) {
    const stbtt_fontinfo& info = face.face_->info;
    float scale = stbtt_ScaleForMappingEmToPixels(&info, float(px));
    int advance, lsb;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &lsb);
    Glyph g;
    g.advance = advance * scale;
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;
    // A space has an advance but no bitmap, so it returns with visible still false.
    if (w <= 0 || h <= 0) return g;
    std::vector<unsigned char> bitmap(size_t(w) * h);
    stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, w, scale, scale, glyph);
    auto slot = atlas_->Add(bitmap.data(), w, h);
    if (!slot) return g;
    // Read after Add, which may have replaced the texture with a bigger one.
    float n = float(atlas_->size());
    g.visible = true;
    // A box from y0 = -10 to y1 = 2 is 12 high and gets offset -2: its bottom lies 2 pixels below
    // the baseline.
    g.offset = {float(x0), float(-y1)};  // stb's y grows downwards
    g.size = {float(w), float(h)};
    g.uvMin = {slot->x / n, slot->y / n};
    g.uvMax = {(slot->x + w) / n, (slot->y + h) / n};
    return g;
}

}  // namespace engine
