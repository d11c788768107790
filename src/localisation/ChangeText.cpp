#include "localisation/ChangeText.h"

#include <string>

#include "core/EventManagement.h"
#include "localisation/LocalizationSettings.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void ChangeText::OnEnable() {
    EventManagement::onUpdateLanguage.Add(this, [this] { Refresh(); });
}

void ChangeText::OnDisable() {
    EventManagement::onUpdateLanguage.Remove(this);
}

void ChangeText::Start() {
    Refresh();
}

void ChangeText::Refresh() {
    engine::Text* text = targetText ? targetText : GetComponent<engine::Text>();
    if (!text) return;
    // A number the language files lack keeps the text the widget was built with.
    if (textValue > 0)
        if (std::string translated = TextTranslation::Read(textValue); !translated.empty())
            text->text = translated;
    // Made by the start-up scene and kept; a bare test scene keeps the text's own font.
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*text);
}
