/*
 * Builds the HUD's widgets as small object trees, from a bare placed rectangle up to complete
 * buttons. Node does the placing; Box, Icon and Label add one graphic to it, and Panel stacks two
 * boxes under a root. The buttons start from a Panel, find its layers by child name, and make the
 * face the touch target. Graphics other than button faces and the dimming layer ignore touches, so
 * decoration doesn't block what lies beneath.
 */
#include "content/hud/HudLook.h"

#include "content/hud/HudIcons.h"
#include "localisation/ChangeText.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;
using engine::Vector2;

namespace content {

const Color HudLook::kInk{0.11f, 0.13f, 0.19f, 1};
const Color HudLook::kPanel{0.16f, 0.19f, 0.27f, 0.92f};
const Color HudLook::kTrack{0.09f, 0.1f, 0.15f, 0.85f};
const Color HudLook::kWhite{1, 1, 1, 1};
const Color HudLook::kGreen{0.27f, 0.8f, 0.38f, 1};
const Color HudLook::kOrange{1, 0.58f, 0.16f, 1};
const Color HudLook::kGold{1, 0.8f, 0.2f, 1};
const Color HudLook::kBlue{0.2f, 0.56f, 0.98f, 1};
const Color HudLook::kRed{0.93f, 0.3f, 0.3f, 1};
const Color HudLook::kGrey{0.55f, 0.58f, 0.65f, 1};
const Color HudLook::kShadow{0, 0, 0, 0.35f};

namespace {

// Dims the colour channels and keeps alpha, so a translucent panel gets an equally translucent
// shade.
Color Darker(Color c) {
    return Color(c.r * 0.68f, c.g * 0.68f, c.b * 0.68f, c.a);
}

}  // namespace

std::shared_ptr<engine::Font> HudLook::BoldFont() {
    // Looked up on the first call and shared by the labels from then on; the default font stands
    // in when the system lacks the bold one.
    static std::shared_ptr<engine::Font> font = [] {
        auto bold = engine::Font::System("Noto Sans Bold");
        return bold ? bold : engine::Font::Default();
    }();
    return font;
}

GameObject* HudLook::Node(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                          Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the size delta is the real size, whatever the parent's.
    // With the pivot in the middle, the position places the widget's centre.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

GameObject* HudLook::Stretched(Transform* parent, const std::string& name) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
}

Image* HudLook::Box(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                    Vector2 size, Color color, int corner) {
    GameObject* object = Node(parent, name, anchor, position, size);
    auto* image = object->AddComponent<Image>();
    // With a corner of 0 the image keeps no sprite and stays a plain rectangle. Slicing keeps the
    // rounded corners undistorted at other sizes.
    if (corner > 0) {
        image->sprite = engine::Sprite::RoundedRect(corner);
        image->type = Image::Type::Sliced;
    }
    image->color = color;
    image->raycastTarget = false;
    return image;
}

GameObject* HudLook::Panel(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                           Vector2 size, Color color, int corner) {
    GameObject* root = Node(parent, name, anchor, position, size);
    // The shadow is created before the face so that the face lies over it. It has the same size
    // and sits 10 lower, so a strip shows at the bottom.
    Box(&root->transform(), "Shadow", {0.5f, 0.5f}, {0, -10}, size, Darker(color) * Color(1, 1, 1, 0.9f),
        corner);
    Box(&root->transform(), "Face", {0.5f, 0.5f}, {0, 0}, size, color, corner);
    return root;
}

// Relies on the child name that Panel gives, and returns null for an object without such a child.
Image* HudLook::Face(GameObject* panel) {
    Transform* face = panel->transform().Find("Face");
    return face ? face->gameObject()->GetComponent<Image>() : nullptr;
}

Image* HudLook::Icon(Transform* parent, const std::string& name, const std::string& icon, Vector2 anchor,
                     Vector2 position, float size, Color color) {
    GameObject* object = Node(parent, name, anchor, position, {size, size});
    auto* image = object->AddComponent<Image>();
    image->sprite = HudIcons::Get(icon);
    image->color = color;
    // Keeps a picture that isn't square from being stretched into the square rectangle.
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Text* HudLook::Label(Transform* parent, const std::string& name, const std::string& text,
                             Vector2 anchor, Vector2 position, Vector2 size, int fontSize, Color color,
                             engine::TextAnchor alignment) {
    GameObject* object = Node(parent, name, anchor, position, size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->font = BoldFont();
    label->fontSize = fontSize;
    // Text that doesn't fit its rectangle shrinks, from the requested size down to half of it.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = fontSize;
    label->resizeTextMinSize = fontSize / 2;
    label->alignment = alignment;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Text* HudLook::Translated(Transform* parent, const std::string& name, int textNumber,
                                  const std::string& fallback, Vector2 anchor, Vector2 position, Vector2 size,
                                  int fontSize, Color color) {
    // Read at once, so the label has its words before the component added below first runs. An
    // empty result means there is no such text.
    std::string text = TextTranslation::Read(textNumber);
    engine::Text* label =
        Label(parent, name, text.empty() ? fallback : text, anchor, position, size, fontSize, color);
    // The language's font, and the new text and font on every language change.
    auto* change = label->gameObject()->AddComponent<ChangeText>();
    change->targetText = label;
    change->textValue = textNumber;
    return label;
}

engine::Button* HudLook::PillButton(Transform* parent, const std::string& name, Vector2 anchor,
                                    Vector2 position, Vector2 size, Color color, int textNumber,
                                    const std::string& fallback, const std::string& icon) {
    // A corner of half the height turns both ends into half circles.
    GameObject* root = Panel(parent, name, anchor, position, size, color, static_cast<int>(size.y / 2));
    Image* face = Face(root);
    // Box switched touches off; the face has to take them for the button to react.
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // At a height of 100 the icon is 56 wide with its centre 55 from the left edge, so it spans 27
    // to 83.
    float iconSize = size.y * 0.56f;
    float iconCentre = size.y * 0.55f;
    if (!icon.empty()) Icon(&root->transform(), "Icon", icon, {0, 0.5f}, {iconCentre, 0}, iconSize, kWhite);
    // The caption keeps to the space right of the icon, so a long translation never runs over it.
    constexpr float kMargin = 20;
    // Where the caption starts, from the left edge. For a 400 by 100 button with an icon this is
    // 55 + 28 + 8 = 91, the width left is 400 - 91 - 20 = 289, and the centre moves right by 35.5,
    // so the caption spans 91 to 380. Without an icon it starts at 20 and stays centred.
    float left = icon.empty() ? kMargin : iconCentre + iconSize / 2 + 8;
    engine::Text* caption =
        Translated(&root->transform(), "Text", textNumber, fallback, {0.5f, 0.5f}, {(left - kMargin) / 2, 2},
                   {size.x - left - kMargin, size.y * 0.8f}, static_cast<int>(size.y * 0.42f));
    // One line: a long word shrinks the caption instead of breaking in two, down to a third of the
    // size, as a long translation beside an icon needs.
    caption->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // Replaces the lower limit of one half set by Label: a caption of size 42 may shrink to 14
    // instead of 21.
    caption->resizeTextMinSize = caption->resizeTextMaxSize / 3;
    return button;
}

engine::Button* HudLook::RoundButton(Transform* parent, const std::string& name, Vector2 anchor,
                                     Vector2 position, float size, Color color, const std::string& icon) {
    GameObject* root = Panel(parent, name, anchor, position, {size, size}, color, static_cast<int>(size / 2));
    Image* face = Face(root);
    // The sliced rectangle from Panel gives way to a real circle, drawn whole, so the image type
    // has to change with the sprite.
    face->sprite = engine::Sprite::Circle(static_cast<int>(size / 2));
    face->type = Image::Type::Simple;
    // Panel has just created this child, so the lookup isn't checked. Renaming it there would
    // break this line.
    auto* shadow = root->transform().Find("Shadow")->gameObject()->GetComponent<Image>();
    shadow->sprite = face->sprite;
    shadow->type = Image::Type::Simple;
    face->raycastTarget = true;
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = face;
    Icon(&root->transform(), "Icon", icon, {0.5f, 0.5f}, {0, 0}, size * 0.6f, kWhite);
    return button;
}

Image* HudLook::Dim(Transform* parent, const std::string& name, float alpha) {
    GameObject* object = Stretched(parent, name);
    auto* image = object->AddComponent<Image>();
    // raycastTarget is left as it is, unlike in the other widgets: this layer is meant to catch
    // touches.
    image->color = Color(0.02f, 0.03f, 0.06f, alpha);
    return image;
}

GameObject* HudLook::ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* canvas = GameObject::Create(name);
    auto* screen = canvas->AddComponent<engine::RectTransform>();
    // The size is taken once, from the screen as it is at this call. Children anchored to an edge
    // are placed against it.
    screen->SetSizeDelta(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
    screen->SetAnchoredPosition({0, 0});
    canvas->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return canvas;
}

}  // namespace content
