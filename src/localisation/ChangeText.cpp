#include "localisation/ChangeText.h"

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
    if (textValue > 0) text->text = TextTranslation::Read(textValue);
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*text);
}
