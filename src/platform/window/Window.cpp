/*
 * Opens the SDL window with its GL context and translates SDL events into input for the game.
 * PumpEvents drains the queue through Handle, which offers each event to the window's own
 * shortcuts first and passes the rest to InputDriver. The quit flag is only ever set, and
 * PumpEvents reports it once the queue is empty. The windowed size and place are recorded while
 * the window is in its normal state, so that placement can still return them in full screen.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/window/LoadedLibraries.h"

namespace engine {
namespace {

// The range arithmetic relies on letters, digits and function keys being consecutive in both
// enums: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. Keys without a counterpart become None.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

// Call this right after the failure, since a later SDL call may replace the message.
std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// A remembered place counts only when the window's title bar would land on a display.
bool OnSomeDisplay(int x, int y, int width) {
    if (x == WindowPlacement::kCentered || y == WindowPlacement::kCentered) return false;
    // A strip 32 high along the top of the window stands for the title bar. At least 64 of its
    // width must lie on one display: with a display starting at 0, a window 540 wide passes at x =
    // -476 (64 visible) but not at -500 (40 visible).
    SDL_Rect window{x, y, width, 32};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        SDL_Rect overlap;
        if (SDL_GetDisplayUsableBounds(d, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &overlap) &&
            overlap.w >= 64)
            return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = SdlError("cannot start SDL video");
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    std::unique_ptr<Window> w(new Window());
    // Taken before the window and the context exist, so that libraries loaded while creating
    // either count as new in KeepLoadedSince below.
    const LoadedLibraries beforeDriver = LoadedLibraries::Now();
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why there are two letterboxes.
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    bool placed = OnSomeDisplay(options.x, options.y, options.width);
    w->window_ = SDL_CreateWindow(options.title.c_str(), placed ? options.x : int(SDL_WINDOWPOS_CENTERED),
                                  placed ? options.y : int(SDL_WINDOWPOS_CENTERED), options.width,
                                  options.height, flags);
    if (!w->window_) {
        if (error) *error = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
    // Gives placement real numbers even if no move or resize event ever arrives.
    w->RememberWindowed();
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        if (error) *error = SdlError("cannot create an OpenGL 3.3 core context");
        return nullptr;  // the destructor closes the window
    }
    LoadedLibraries::KeepLoadedSince(beforeDriver);
    // The interval applies to the current context, which SDL_GL_CreateContext has just made
    // current. A refusal matters only when vsync was asked for, and even then the window stays
    // usable.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::Warning("vsync is not available; frames are not paced by the display");
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // Goes through the normal switch, so a failure is logged and leaves an ordinary window instead
    // of failing Open.
    if (options.fullscreen) w->SetFullscreen(true);
    return w;
}

Window::~Window() {
    // The context was made for this window and goes before it.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // Events queued behind a quit request are still handled before the caller hears of it.
    return !quit_;
}

bool Window::HandleWindowKey(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    SDL_Keycode key = e.key.keysym.sym;
    Uint16 mod = e.key.keysym.mod;
    bool toggle = key == SDLK_F11 || (key == SDLK_RETURN && (mod & KMOD_ALT));
    bool quit = key == SDLK_q && (mod & KMOD_CTRL);
    if (!toggle && !quit) return false;
    // Releases and auto-repeats of a shortcut are swallowed without acting, so holding F11
    // switches once and does not flicker.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        if (toggle) SetFullscreen(!fullscreen_);
        if (quit) quit_ = true;
    }
    return true;
}

void Window::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    // Has to run before the switch, while SDL still reports the windowed size and place and
    // fullscreen_ is still false.
    if (on) RememberWindowed();
    // The desktop flavour covers the screen at its current resolution instead of changing the
    // video mode. On failure fullscreen_ keeps its old value, so it goes on matching the window.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(SdlError(on ? "cannot go full screen" : "cannot leave full screen"));
        return;
    }
    fullscreen_ = on;
    // A press held across the switch would land somewhere else on the new picture.
    InputDriver::ReleaseAll();
}

void Window::RememberWindowed() {
    // The switch to full screen sends move and size events of its own; recording those would
    // overwrite the windowed place with the size of the display.
    if (fullscreen_ || !window_) return;
    // A minimized or maximized window keeps the last normal size and place on record.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement Window::placement() const {
    WindowPlacement p = windowed_;
    p.fullscreen = fullscreen_;
    return p;
}

void Window::Handle(const SDL_Event& e) {
    if (HandleWindowKey(e)) return;
    // SDL reports the mouse in window points, so the mapping uses the window's letterbox and not
    // the drawable's.
    auto logical = [this](int x, int y) { return windowLetterbox().WindowToLogical({float(x), float(y)}); };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                InputDriver::FingerDown(0, logical(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Moves the finger to the release point first, so that a drag ends where the
                // button was let go.
                InputDriver::FingerMove(0, logical(e.button.x, e.button.y));
                InputDriver::FingerUp(0);
            }
            break;
        case SDL_MOUSEMOTION:
            // The finger state decides, not the button: after ReleaseAll, motion with the button
            // still held counts as hovering.
            if (InputDriver::IsFingerDown(0))
                InputDriver::FingerMove(0, logical(e.motion.x, e.motion.y));
            else
                InputDriver::PointerHover(logical(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding a key gives a single KeyDown.
            if (!e.key.repeat) InputDriver::KeyDown(ToKeyCode(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            InputDriver::KeyUp(ToKeyCode(e.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            // A press that leaves with the focus would otherwise stay held forever.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputDriver::ReleaseAll();
            // SIZE_CHANGED also reports size changes made by the program, where RESIZED would
            // cover only those from outside.
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                RememberWindowed();
            break;
        default:
            break;
    }
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

// In pixels, for the GL viewport; on a high-DPI display this can be larger than the window size.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

Letterbox Window::drawableLetterbox() const {
    return Letterbox(drawableWidth(), drawableHeight());
}

Letterbox Window::windowLetterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(w, h);
}

}  // namespace engine
