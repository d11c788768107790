/*
 * Sends synthetic SDL events through a real window and checks what they cause: button clicks, a
 * request to quit, or a switch of full screen. Push and Key only queue an event; PumpEvents has to
 * take it from the queue, and for clicks a Harness step must follow before the buttons respond.
 * Where no window can be opened, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Harness.h"
#include "platform/ui/UiFixture.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

// A landscape window shows the portrait picture between two bars; a click must land on what is
// drawn under the pointer, not where the window's own pixels would put it.
class WindowInputTest : public ::testing::Test, public testing::UiFixture {
  protected:
    std::unique_ptr<Window> window;
    std::unique_ptr<Harness> h;

    void SetUp() override {
        std::string error;
        WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.vsync = false;
        window = Window::Open(o, &error);
        // Skipping in SetUp keeps the test body from running, so the bodies can use window and h
        // unchecked.
        if (!window) GTEST_SKIP() << "no window here (" << error << ")";
        h = std::make_unique<Harness>();
    }
    // Releases in reverse order of creation, so the Harness never outlives the window it was made
    // under. This also runs after a skip, when both pointers are null and reset does nothing.
    void TearDown() override {
        h.reset();
        window.reset();
    }

    // SDL_Event is a union, so only the member that matches the type may be filled. Coordinates
    // are window pixels with y pointing down.
    void Push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Press and release go into separate frames, each pumped before its step, so the UI sees the
    // button held and then let go.
    void Click(int x, int y) {
        Push(SDL_MOUSEBUTTONDOWN, x, y);
        window->PumpEvents();
        h->Step();
        Push(SDL_MOUSEBUTTONUP, x, y);
        window->PumpEvents();
        h->Step();
    }
    void Key(SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowInputTest, AClickInTheLetterboxedPictureLandsOnTheButtonUnderIt) {
    int width = 0, height = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
    // The pixel positions below hold only for this exact size, hence the fatal checks.
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    Canvas* canvas = MakeCanvas();
    int centre = 0, corner = 0;
    MakeButton(&canvas->transform(), {540, 960}, {200, 100}, &centre);
    MakeButton(&canvas->transform(), {150, 1770}, {200, 200}, &corner);  // top left of the picture
    h->Step();

    // 1280x720 shows 1080x1920 at 0.375: a 405-pixel picture from x = 437.
    Click(640, 360);
    EXPECT_EQ(centre, 1);
    // The button's centre (150, 1770) scales by 0.375 to about (56, 664); the height is taken from
    // 720 because the canvas counts y upwards.
    Click(437 + 56, 720 - 664);
    EXPECT_EQ(corner, 1);
    // The bars beside the picture and a point just beside each button hit nothing.
    Click(200, 360);
    Click(1100, 60);
    // Half the button's width is 100 units, or 37.5 pixels, so 45 is just outside.
    Click(640 + 45, 360);
    EXPECT_EQ(centre, 1);
    EXPECT_EQ(corner, 1);
}

TEST_F(WindowInputTest, CtrlQAsksToQuitAndPlainQReachesTheGame) {
    Key(SDLK_q, KMOD_NONE);
    EXPECT_TRUE(window->PumpEvents());
    Key(SDLK_q, KMOD_LCTRL);
    EXPECT_FALSE(window->PumpEvents());
}

TEST_F(WindowInputTest, TheWindowedPlaceIsKeptAcrossFullScreen) {
    WindowPlacement before = window->placement();
    EXPECT_EQ(before.width, 1280);
    EXPECT_EQ(before.height, 720);
    EXPECT_FALSE(before.fullscreen);
    Key(SDLK_F11, KMOD_NONE);
    window->PumpEvents();
    if (!window->fullscreen()) GTEST_SKIP() << "this video driver has no full screen";
    WindowPlacement during = window->placement();
    EXPECT_TRUE(during.fullscreen);
    // In full screen the placement still reports the windowed size, not the display's.
    EXPECT_EQ(during.width, 1280);
    EXPECT_EQ(during.height, 720);
    Key(SDLK_RETURN, KMOD_LALT);
    window->PumpEvents();
    EXPECT_FALSE(window->fullscreen());
}

}  // namespace
}  // namespace engine
