#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "localisation/FontCatalog.h"
#include "platform/Component.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

// The current language's name and the three fonts texts are given by language; lives for the
// whole run.
class LocalizationSettings : public engine::Component {
  public:
    static LocalizationSettings* instance;

    // Set in the scene; a font left empty comes from FontCatalog for the current language.
    std::shared_ptr<engine::Font> defaultFont;
    std::shared_ptr<engine::Font> thaiFont;
    std::shared_ptr<engine::Font> hauser;
    std::string language;  // name of the chosen language value; "" before Start

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateLanguage();
    void ChangeFont(engine::Text& text);

  private:
    std::shared_ptr<engine::Font>& FontOf(FontRole role);
    void LoadCatalogFonts();

    // Faces of each font made here from the catalogue; empty for a font the scene set.
    std::array<std::vector<FontFace>, 3> catalogFaces_;
};
