/*
 * Shows which language is chosen and stores a new choice in the save record. Start marks the
 * stored language, or takes the device's when none is stored; a button press moves the mark,
 * updates the record, tells the listeners and then saves. Buttons count from 0 and language values
 * from 1, so value 4 belongs to button 3.
 */
#include "localisation/LocalizationPanel.h"

#include "core/DataManager.h"
#include "core/EventManagement.h"
#include "core/GameData.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/LanguageType.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/ui/Image.h"

void LocalizationPanel::Start() {
    if (!data) {
        engine::Log::Error("LocalizationPanel has no save record");
        return;
    }
    if (data->selectLanguage != 0) {
        Highlight(data->selectLanguage - 1);
    } else if (auto device = LanguageTypeOfDevice(DeviceLanguage::Name())) {
        data->selectLanguage = int(*device);
        Highlight(data->selectLanguage - 1);
        DataManager::Save(*data);
    }
}

void LocalizationPanel::ResetIcon() {
    for (size_t i = 0; i < langImg.size() && i < defaultIcon.size(); ++i)
        if (langImg[i]) langImg[i]->sprite = defaultIcon[i];
}

void LocalizationPanel::Highlight(int button) {
    // Start passes the stored value on without a range check, so an index outside either list
    // marks nothing.
    if (button < 0 || size_t(button) >= langImg.size() || size_t(button) >= outLineIcon.size()) return;
    if (langImg[size_t(button)]) langImg[size_t(button)]->sprite = outLineIcon[size_t(button)];
}

void LocalizationPanel::SelectLang(int id2) {
    ResetIcon();
    Highlight(id2);
    if (!IsLanguageType(id2 + 1)) {
        engine::Log::Error(kNoLanguageLine);
        return;
    }
    if (!data) {
        engine::Log::Error("LocalizationPanel has no save record");
        return;
    }
    data->selectLanguage = id2 + 1;
    // LocalizationSettings answers this event by reading the language from the save record, so the
    // new value goes in first.
    EventManagement::onUpdateLanguage.Invoke();
    DataManager::Save(*data);
}

void LocalizationPanel::OpenClosePanel() {
    if (!panel) return;
    if (!panel->activeSelf()) {
        panel->SetActive(true);
        return;
    }
    panel->SetActive(false);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveSceneName());
}
