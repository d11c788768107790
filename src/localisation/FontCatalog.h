#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
}

// One face of a font file; faceIndex picks a face inside a .ttc collection.
struct FontFace {
    std::string path;
    int faceIndex = 0;

    bool operator==(const FontFace&) const = default;
};

// LocalizationSettings' three fonts.
enum class FontRole { Default, Thai, Hauser };

// The font files (Debian's fonts-dejavu-core, fonts-noto-core, fonts-noto-ui-core and
// fonts-noto-cjk) behind each of the three fonts, per language.
class FontCatalog {
  public:
    static constexpr const char* kFontsRoot = "/usr/share/fonts";

    // Czech, Turkish, Vietnamese, Swedish and Polish: Default; Thai: Thai; any other: Hauser.
    static FontRole RoleFor(const std::string& language);

    // Primary face first, then the fallbacks for the glyphs it lacks. Hauser's Han glyphs follow
    // the language: Japanese and Korean texts get their own forms, any other the simplified ones.
    static std::vector<FontFace> Faces(FontRole role, const std::string& language);
    static std::vector<FontFace> FacesFor(const std::string& language) {
        return Faces(RoleFor(language), language);
    }

    // The primary face with the fallbacks behind it (loaded when first needed); null with the
    // reason in *error when the primary face cannot be read.
    static std::shared_ptr<engine::Font> Load(FontRole role, const std::string& language,
                                              std::string* error = nullptr);
};
