#pragma once

#include <memory>
#include <string>

#include "platform/window/Letterbox.h"
#include "platform/window/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    // Half the logical screen: fits a 1080p desktop with room for the title bar.
    int width = 540;
    int height = 960;
    std::string title = "Scrapyard";
    bool vsync = true;
    bool resizable = true;
    // A remembered place on the desktop; centred when it is off every display.
    int x = WindowPlacement::kCentered;
    int y = WindowPlacement::kCentered;
    bool fullscreen = false;
};

// The SDL window with its OpenGL 3.3 core context. Its event pump feeds InputDriver: the left
// mouse button is finger 0, positions are mapped onto the letterboxed logical screen. F11 or
// Alt+Enter switch full screen; Ctrl+Q asks to quit as closing the window does.
class Window {
  public:
    // Null with a reason in *error when SDL video or the GL context cannot be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // False once the player asked to close the window.
    bool PumpEvents();
    void Swap();

    int drawableWidth() const;
    int drawableHeight() const;
    Letterbox drawableLetterbox() const;  // GL viewport, in drawable pixels
    Letterbox windowLetterbox() const;    // for mouse coordinates, in window points

    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // The windowed size and place (kept while full screen) and the full-screen flag.
    WindowPlacement placement() const;

  private:
    Window() = default;
    void Handle(const SDL_Event& event);
    // True when the key was the window's own (full screen, quit) and the game must not see it.
    bool HandleWindowKey(const SDL_Event& event);
    void RememberWindowed();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool quit_ = false;
    bool fullscreen_ = false;
    WindowPlacement windowed_;
};

}  // namespace engine
