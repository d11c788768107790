/*
 * Builds interchangeable looks for one rewarded button, stacked in the same place under a common
 * parent. Design makes an invisible touch area, lets Flat or Raised lay the face, then has
 * Dressing add the icon, the captions and the parts of the chosen effect. The steps are connected
 * through ButtonEffectX: the face stored there first is the one Dressing builds on. Timer makes
 * one more look with a face that can be partly filled, and shares the captions.
 */
#include "content/auction/RewardButtonDesigns.h"

#include "content/hud/HudIcons.h"
#include "content/hud/HudLook.h"
#include "content/hud/IconPainter.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/ButtonEffectX.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};
// Both the plate's offset and the offset put in buttonGomulme, so the two match when this number
// changes.
constexpr float kPlateDrop = 18;

Color Darker(Color c, float f = 0.7f) {
    return Color(c.r * f, c.g * f, c.b * f, c.a);
}

const char* NameOf(ButtonEffectType type) {
    switch (type) {
        case ButtonEffectType::ScaleYaylanma:
            return "Pulse";
        case ButtonEffectType::Button3D:
            return "Press";
        case ButtonEffectType::Button3DWShiner:
            return "Press Shine";
        case ButtonEffectType::ScaleYayWShiner:
            return "Pulse Shine";
        case ButtonEffectType::LightButton:
            return "Light";
        case ButtonEffectType::FlareButton:
            return "Wheel";
        case ButtonEffectType::TimerButton:
            return "Timer";
        case ButtonEffectType::None:
            break;
    }
    return "Plain";
}

std::shared_ptr<engine::Sprite> RingSprite() {
    static const auto ring = [] {
        IconPainter p(128);
        p.Color(Color(1, 1, 1, 1)).Ring({0.5f, 0.5f}, 0.42f, 0.1f);
        return p.ToSprite("Light ring");
    }();
    return ring;
}

}  // namespace

// The order here is the order of BuildAll's result and so of the buttons' testObjs. The timer look
// is left out because Timer builds it.
const std::vector<ButtonEffectType>& RewardButtonDesigns::Variants() {
    static const std::vector<ButtonEffectType> variants = {
        ButtonEffectType::ScaleYaylanma,   ButtonEffectType::Button3D,    ButtonEffectType::Button3DWShiner,
        ButtonEffectType::ScaleYayWShiner, ButtonEffectType::LightButton, ButtonEffectType::FlareButton,
    };
    return variants;
}

std::vector<GameObject*> RewardButtonDesigns::BuildAll(engine::Transform* parent, const Look& look) {
    std::vector<GameObject*> designs;
    for (ButtonEffectType type : Variants()) designs.push_back(Design(parent, look, type));
    return designs;
}

GameObject* RewardButtonDesigns::Design(engine::Transform* parent, const Look& look, ButtonEffectType type) {
    GameObject* root = L::Node(parent, NameOf(type), kMiddle, {0, 0}, look.size);
    auto* hit = root->AddComponent<Image>();
    hit->color = Color(1, 1, 1, 0);  // catches the finger over the whole design
    root->AddComponent<engine::Button>()->targetGraphic = hit;
    auto* effect = root->AddComponent<ButtonEffectX>();
    effect->effectType = type;
    if (type == ButtonEffectType::Button3D || type == ButtonEffectType::Button3DWShiner)
        Raised(root, effect, look);
    else
        Flat(root, effect, look);
    // Has to follow Flat or Raised, since buttonImg is set there.
    Dressing(&effect->buttonImg->transform(), effect, look, type);
    return root;
}

void RewardButtonDesigns::Flat(GameObject* root, ButtonEffectX* effect, const Look& look) {
    // Half the height makes the ends full half circles: 160 gives a corner of 80.
    int corner = static_cast<int>(look.size.y / 2);
    L::Box(&root->transform(), "Shadow", kMiddle, {0, -10}, look.size, Color(0, 0, 0, 0.3f), corner);
    Image* face = L::Box(&root->transform(), "Face", kMiddle, {0, 0}, look.size, look.color, corner);
    effect->buttonImg = face->rectTransform();
    effect->buttonGomulme = Vector3(0);  // a flat face fades where it stands
}

void RewardButtonDesigns::Raised(GameObject* root, ButtonEffectX* effect, const Look& look) {
    int corner = static_cast<int>(look.size.y * 0.3f);
    L::Box(&root->transform(), "Plate", kMiddle, {0, -kPlateDrop}, look.size, Darker(look.color), corner);
    Image* face = L::Box(&root->transform(), "Face", kMiddle, {0, 0}, look.size, look.color, corner);
    effect->buttonImg = face->rectTransform();
    effect->buttonGomulme = Vector3(0, -kPlateDrop, 0);
}

void RewardButtonDesigns::Dressing(engine::Transform* face, ButtonEffectX* effect, const Look& look,
                                   ButtonEffectType type) {
    Vector2 size = look.size;
    float icon = size.y * 0.5f;
    // For a face of 820 by 160 the icon is 80 wide and its centre lies at -410 + 99.2 = -310.8,
    // near the left end.
    Vector2 iconAt{-size.x / 2 + size.y * 0.62f, 0};
    if (type == ButtonEffectType::ScaleYayWShiner || type == ButtonEffectType::Button3DWShiner) {
        // The streak starts 60 inside the left edge and its end position is 60 inside the right:
        // -350 to 350 on a width of 820.
        Image* shine = L::Box(face, "Shine", kMiddle, {-size.x / 2 + 60, 0}, {34, size.y * 0.8f},
                              Color(1, 1, 1, 0.4f), 10);
        shine->transform().SetLocalEulerAngles({0, 0, -18});
        effect->shiner = shine->rectTransform();
        effect->shinerEndPos = Vector3(size.x / 2 - 60, 0, 0);
        effect->shinerDuration = 0.5f;
    }
    if (type == ButtonEffectType::LightButton) {
        GameObject* ring = L::Node(face, "Ring", kMiddle, iconAt, {icon * 1.6f, icon * 1.6f});
        auto* light = ring->AddComponent<Image>();
        light->sprite = RingSprite();
        light->type = Image::Type::Filled;
        light->fillMethod = Image::FillMethod::Radial360;
        light->fillOrigin = Image::Radial360Top;
        light->raycastTarget = false;
        effect->lightImg = light;
    }
    effect->videoImg = L::Icon(face, "Video", "video", kMiddle, iconAt, icon, L::kWhite);
    Captions(face, effect, look);
    if (type == ButtonEffectType::FlareButton) {
        float wheelSize = size.y * 0.5f;
        // With 820 by 160 the wheel's size is 80 and it starts at x = -410 + 80 = -330, y = 80 +
        // 28 = 108, above the top edge; the end point mirrors x to 330. It hangs on the face's
        // parent, so it does not move with the face.
        Vector3 first{-size.x / 2 + wheelSize, size.y / 2 + wheelSize * 0.35f, 0};
        Image* wheel =
            L::Icon(face->parent(), "Wheel", "Wheel", kMiddle, {first.x, first.y}, wheelSize, L::kWhite);
        effect->wheel = wheel->rectTransform();
        effect->tekerFirstPoint = first;
        effect->tekerEndPoint = Vector3(-first.x, first.y, 0);
    }
}

GameObject* RewardButtonDesigns::Timer(engine::Transform* parent, const Look& look) {
    GameObject* root = L::Node(parent, NameOf(ButtonEffectType::TimerButton), kMiddle, {0, 0}, look.size);
    // The root itself carries the face here, so one image is both the picture and the touch area.
    // As a Filled image it can be cut off from the right while its left end stays.
    auto* face = root->AddComponent<Image>();
    face->sprite = engine::Sprite::RoundedRect(static_cast<int>(look.size.y / 2));
    face->type = Image::Type::Filled;
    face->fillMethod = Image::FillMethod::Horizontal;
    face->fillOrigin = Image::Left;
    face->color = look.color;
    root->AddComponent<engine::Button>()->targetGraphic = face;
    auto* effect = root->AddComponent<ButtonEffectX>();
    effect->effectType = ButtonEffectType::TimerButton;
    // Same formula as in Dressing, so the icon stays put when one look replaces another.
    Vector2 iconAt{-look.size.x / 2 + look.size.y * 0.62f, 0};
    effect->videoImg =
        L::Icon(&root->transform(), "Video", "video", kMiddle, iconAt, look.size.y * 0.5f, L::kWhite);
    Captions(&root->transform(), effect, look);
    return root;
}

void RewardButtonDesigns::Captions(engine::Transform* face, ButtonEffectX* effect, const Look& look) {
    Vector2 size = look.size;
    // Keeps the text clear of the icon: at 820 by 160 the box is 820 - 240 = 580 wide and centred
    // at 56, so it starts at -234, right of the icon's edge at -270.8.
    float x = size.y * 0.35f;
    Vector2 box{size.x - size.y * 1.5f, size.y * 0.7f};
    // Without a second line redText is not set here, so a caller who wants the amount has to ask
    // for it in Look.
    if (!look.secondLine) {
        effect->buttonText = L::Translated(face, "Caption", look.textNumber, look.fallback, kMiddle, {x, 2},
                                           box, static_cast<int>(size.y * 0.4f));
        return;
    }
    // Two lines split the height: at 170 the caption moves up 27.2 with size 57 and the amount
    // down 40.8 with size 40, the casts dropping the fraction.
    effect->buttonText =
        L::Translated(face, "Caption", look.textNumber, look.fallback, kMiddle, {x, size.y * 0.16f},
                      {box.x, size.y * 0.5f}, static_cast<int>(size.y * 0.34f));
    effect->redText = L::Label(face, "Amount", "", kMiddle, {x, -size.y * 0.24f}, {box.x, size.y * 0.36f},
                               static_cast<int>(size.y * 0.24f), Color(1, 0.97f, 0.75f, 1));
}

}  // namespace content
