/*
 * Keeps the current language name and gives texts the font that suits it. Start fills in a missing
 * choice from the device, has the language files copied and runs UpdateLanguage, which also
 * answers onUpdateLanguage while the component is enabled. Each update takes the name from the
 * save record and refreshes the catalogue fonts, so ChangeFont only has to look up a role.
 */
#include "localisation/LocalizationSettings.h"

#include "core/EventManagement.h"
#include "core/GameData.h"
#include "core/GameDataManager.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/LanguageType.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

LocalizationSettings* LocalizationSettings::instance = nullptr;

namespace {

// Absent in a scene opened on its own; Start says so once.
GameData* SaveRecord() {
    return GameDataManager::instance ? GameDataManager::instance->data : nullptr;
}

}  // namespace

void LocalizationSettings::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    instance = this;
}

void LocalizationSettings::OnEnable() {
    EventManagement::onUpdateLanguage.Add(this, [this] { UpdateLanguage(); });
}

void LocalizationSettings::OnDisable() {
    EventManagement::onUpdateLanguage.Remove(this);
}

void LocalizationSettings::OnDestroy() {
    // A newer instance may have taken the pointer over in Awake, and destroying the older one must
    // not clear it.
    if (instance == this) instance = nullptr;
}

void LocalizationSettings::Start() {
    GameData* data = SaveRecord();
    if (!data) {
        // A scene opened on its own, without the start-up scene's record: texts follow the device.
        engine::Log::Warning("LocalizationSettings: no save record, the language stays unchosen");
    } else if (data->selectLanguage == 0) {
        if (auto device = LanguageTypeOfDevice(DeviceLanguage::Name())) {
            data->selectLanguage = int(*device);
            GameDataManager::instance->SaveData();
        }
    }
    TextTranslation::WriteAllLanguages();
    UpdateLanguage();
}

void LocalizationSettings::UpdateLanguage() {
    const GameData* data = SaveRecord();
    // Without a record the value counts as 0, so the language becomes "Empty" and ChangeFont picks
    // the Hauser font.
    language = LanguageName(data ? data->selectLanguage : 0);
    LoadCatalogFonts();
}

void LocalizationSettings::ChangeFont(engine::Text& text) {
    text.font = FontOf(FontCatalog::RoleFor(language));
}

// Returns the member itself, not a copy, so that LoadCatalogFonts can replace the font through the
// reference.
std::shared_ptr<engine::Font>& LocalizationSettings::FontOf(FontRole role) {
    switch (role) {
        case FontRole::Default:
            return defaultFont;
        case FontRole::Thai:
            return thaiFont;
        case FontRole::Hauser:
            break;
    }
    return hauser;
}

// Hauser's Han forms follow the language, so a catalogue font is remade when its faces change.
void LocalizationSettings::LoadCatalogFonts() {
    for (FontRole role : {FontRole::Default, FontRole::Thai, FontRole::Hauser}) {
        std::shared_ptr<engine::Font>& font = FontOf(role);
        std::vector<FontFace>& made = catalogFaces_[size_t(role)];
        if (font && made.empty()) continue;  // the scene's own
        std::vector<FontFace> faces = FontCatalog::Faces(role, language);
        if (font && faces == made) continue;
        std::string error;
        font = FontCatalog::Load(role, language, &error);
        // After a failed load both the font and its face list are empty, so the next update tries
        // again. A font with an empty list would be taken for one the scene set.
        made = font ? faces : std::vector<FontFace>{};
        if (!font) engine::Log::Error("LocalizationSettings: " + error);
    }
}
