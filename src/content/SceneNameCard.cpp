#include "content/SceneNameCard.h"

#include "content/GameAssets.h"
#include "core/EventManagement.h"
#include "core/GameData.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

using engine::GameObject;
using engine::Vector2;

namespace content {
namespace {

// A widget centred at `center`, in pixels from the screen's centre.
engine::RectTransform* Place(GameObject* object, Vector2 center, Vector2 size) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return rect;
}

engine::Text* Label(engine::Transform* parent, const std::string& text, Vector2 center, Vector2 size,
                    int fontSize) {
    GameObject* object = GameObject::Create("Text", parent);
    Place(object, center, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

}  // namespace

SceneNameCard* SceneNameCard::Build(const std::string& sceneName) {
    GameObject* canvas = GameObject::Create("Canvas");
    // Laid out now rather than when the canvas wakes at the end of the scene build.
    Place(canvas, {0, 0},
          {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    canvas->AddComponent<engine::Canvas>();
    auto* card = canvas->AddComponent<SceneNameCard>();
    card->sceneName_ = sceneName;
    card->title = Label(&canvas->transform(), sceneName, {0, 200}, {1000, 200}, 80);

    GameObject* button = GameObject::Create("BackButton", &canvas->transform());
    Place(button, {0, -640}, {640, 180});
    button->AddComponent<engine::Image>()->color = engine::Color(0.93f, 0.62f, 0.16f, 1);
    card->backButton = button->AddComponent<engine::Button>();
    Label(&button->transform(), "Back to the yard", {0, 0}, {640, 180}, 48);
    return card;
}

void SceneNameCard::OnEnable() {
    if (backButton) backButton->onClick.Add(this, [this] { Back(); });
}

void SceneNameCard::OnDisable() {
    if (backButton) backButton->onClick.Remove(this);
}

// One request per visit: a second tap while the change is on its way asks for nothing more.
void SceneNameCard::Back() {
    if (wentBack_) return;
    wentBack_ = true;
    // The plate flow's own hub is what is missing: the player goes on with the car the record holds,
    // as the sale does in that flow, instead of being sent back to this card.
    if (sceneName_ == LevelManager::SceneOf(LoadLevelType::NewPurchaseScene)) {
        engine::SceneManager::LoadScene(LevelManager::LevelSceneOfCar(GameAssets::Data().currentCarID));
        return;
    }
    // The card stands in for a scene opened directly as well, without the remote values.
    bool plates = ZembloManager::instance && ZembloManager::instance->expertiseAB == 1;
    EventManagement::onCallLoadLevel(plates ? LoadLevelType::NewPurchaseScene : LoadLevelType::PurchaseScene);
}

}  // namespace content
