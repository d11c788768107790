#pragma once

#include <memory>
#include <string>

#include "platform/MathTypes.h"
#include "platform/ui/Text.h"

namespace engine {
class Button;
class Font;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace content {

// The HUD's palette and its few widget shapes: rounded panels with a drop shadow, pill buttons,
// tinted icons and bold labels. Positions are anchored: `anchor` is a point of the parent's
// rectangle (0..1), `position` the widget centre's offset from it in logical pixels.
class HudLook {
  public:
    static const engine::Color kInk, kPanel, kTrack, kWhite, kGreen, kOrange, kGold, kBlue, kRed, kGrey,
        kShadow;

    static std::shared_ptr<engine::Font> BoldFont();

    static engine::GameObject* Node(engine::Transform* parent, const std::string& name,
                                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
    static engine::GameObject* Stretched(engine::Transform* parent, const std::string& name);
    // A flat rounded rectangle on the object itself.
    static engine::Image* Box(engine::Transform* parent, const std::string& name, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color,
                              int corner);
    // A rounded panel over its shadow: children "Shadow" and "Face"; add content to the returned root.
    static engine::GameObject* Panel(engine::Transform* parent, const std::string& name,
                                     engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                     engine::Color color, int corner);
    static engine::Image* Face(engine::GameObject* panel);
    static engine::Image* Icon(engine::Transform* parent, const std::string& name, const std::string& icon,
                               engine::Vector2 anchor, engine::Vector2 position, float size,
                               engine::Color color);
    static engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                               int fontSize, engine::Color color = kWhite,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A label showing text number `textNumber` of the current language in the language's font,
    // `fallback` when the language files have none; both follow a language change.
    static engine::Text* Translated(engine::Transform* parent, const std::string& name, int textNumber,
                                    const std::string& fallback, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size, int fontSize,
                                    engine::Color color = kWhite);
    // A pill-shaped button with a centred caption (and an icon on its left when given).
    static engine::Button* PillButton(engine::Transform* parent, const std::string& name,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                      engine::Color color, int textNumber, const std::string& fallback,
                                      const std::string& icon = {});
    // A round button showing an icon.
    static engine::Button* RoundButton(engine::Transform* parent, const std::string& name,
                                       engine::Vector2 anchor, engine::Vector2 position, float size,
                                       engine::Color color, const std::string& icon);
    // A full-screen dimming layer that also keeps touches from the game below.
    static engine::Image* Dim(engine::Transform* parent, const std::string& name, float alpha);
    // A canvas over the whole logical screen, sized at once: the widgets placed under it during the
    // scene build need its size before the canvas wakes.
    static engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder = 0);
};

}  // namespace content
