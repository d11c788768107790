/*
 * Chooses the font files for a language and loads them as one font with fallbacks. A language maps
 * to a role with RoleFor, Faces turns the role into an ordered list, and Load opens the first face
 * and attaches the others behind it.
 */
#include "localisation/FontCatalog.h"

#include "platform/ui/Font.h"

namespace {

FontFace Face(const char* file, int index = 0) {
    return {std::string(FontCatalog::kFontsRoot) + "/" + file, index};
}

const FontFace kDejaVuBold = Face("truetype/dejavu/DejaVuSans-Bold.ttf");
const FontFace kNotoBold = Face("truetype/noto/NotoSans-Bold.ttf");
const FontFace kThaiBold = Face("truetype/noto/NotoSansThaiUI-Bold.ttf");
const FontFace kArabicBold = Face("truetype/noto/NotoSansArabicUI-Bold.ttf");
const FontFace kDevanagariBold = Face("truetype/noto/NotoSansDevanagariUI-Bold.ttf");
constexpr const char* kCjkBold = "opentype/noto/NotoSansCJK-Bold.ttc";
// Face order inside the collection.
constexpr int kCjkJapanese = 0, kCjkKorean = 1, kCjkSimplifiedChinese = 2;

int CjkFaceFor(const std::string& language) {
    if (language == "Japanese") return kCjkJapanese;
    if (language == "Korean") return kCjkKorean;
    // Also the answer for languages that are not written in these scripts, so the fallback list
    // has a CJK face for every language.
    return kCjkSimplifiedChinese;
}

}  // namespace

FontRole FontCatalog::RoleFor(const std::string& language) {
    for (const char* latin : {"Czech", "Turkish", "Vietnamese", "Swedish", "Polish"})
        if (language == latin) return FontRole::Default;
    return language == "Thai" ? FontRole::Thai : FontRole::Hauser;
}

std::vector<FontFace> FontCatalog::Faces(FontRole role, const std::string& language) {
    switch (role) {
        case FontRole::Default:
            return {kDejaVuBold, kNotoBold};
        case FontRole::Thai:
            return {kThaiBold, kNotoBold};
        case FontRole::Hauser:
            break;
    }
    // The language changes just the CJK face: Korean takes index 1 of the collection, German index
    // 2.
    return {kNotoBold, kArabicBold, kDevanagariBold, Face(kCjkBold, CjkFaceFor(language)), kThaiBold};
}

std::shared_ptr<engine::Font> FontCatalog::Load(FontRole role, const std::string& language,
                                                std::string* error) {
    std::vector<FontFace> faces = Faces(role, language);
    // Each list has at least two faces, so the first exists. It must load, or the result is null;
    // the others are added without checking an outcome.
    std::shared_ptr<engine::Font> font = engine::Font::Load(faces[0].path, faces[0].faceIndex, error);
    if (!font) return nullptr;
    for (size_t i = 1; i < faces.size(); ++i) font->AddFallback(faces[i].path, faces[i].faceIndex);
    return font;
}
