#pragma once

#include <memory>
#include <vector>

#include "level/InfoImage.h"

class AudioManager;
class HapticManager;
class LevelBar;
class LocalizationPanel;
class SettingsManager;
class UIManager;
struct GameData;

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace content {

// The heads-up display every restoration level uses: progress bar and level caption on top,
// settings and language buttons under it, skip and next buttons at the bottom, the tutorial
// overlay, the mission, level-complete, ride-offer and drive panels, and the language chooser.
class LevelHud {
  public:
    struct Options {
        GameData* data = nullptr;
        std::vector<InfoImage> icons;   // one bar segment each
        AudioManager* audio = nullptr;  // null: the HUD builds the scene's AudioManager
        bool showNextButton = false;
    };
    struct Parts {
        engine::GameObject* canvas = nullptr;
        UIManager* ui = nullptr;
        LevelBar* bar = nullptr;
        AudioManager* audio = nullptr;
        HapticManager* haptics = nullptr;
        SettingsManager* settings = nullptr;
        engine::GameObject* winPanel = nullptr;  // the level-complete effect
        engine::Button* gearButton = nullptr;
        engine::Button* soundButton = nullptr;
        engine::Button* musicButton = nullptr;
        engine::Button* hapticButton = nullptr;
        engine::Button* driveButton = nullptr;
        // The language chooser: its panel, opening button and one button per language in
        // language-number order from 1, with their normal and highlighted pictures.
        engine::GameObject* languagePanel = nullptr;
        engine::Button* languageButton = nullptr;
        engine::Button* languageClose = nullptr;
        LocalizationPanel* localization = nullptr;
        std::vector<engine::Button*> languageButtons;
        std::vector<engine::Image*> langImg;
        std::vector<std::shared_ptr<engine::Sprite>> defaultIcon, outLineIcon;
    };

    static Parts Build(const Options& options);
};

}  // namespace content
