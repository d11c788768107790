#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/window/Window.h"

namespace testing_support {

// A small window (a quarter of the logical screen) with the renderer on a headless-clocked engine,
// a camera five units back looking at the origin, and a head-on sun. Skips where no window opens.
class RenderWindowTest : public ::testing::Test {
  protected:
    std::unique_ptr<engine::Window> window;  // outlives the engine's renderer
    std::unique_ptr<engine::Harness> h;
    engine::Renderer* renderer = nullptr;

    void SetUp() override {
        std::string error;
        engine::WindowOptions o;
        o.width = 270;
        o.height = 480;
        o.vsync = false;
        o.resizable = false;
        window = engine::Window::Open(o, &error);
        if (!window)
            GTEST_SKIP() << "no window here (" << error
                         << "): run under xvfb-run or SDL_VIDEODRIVER=offscreen";
        h = std::make_unique<engine::Harness>();
        auto r = std::make_unique<engine::Renderer>(*window);
        renderer = r.get();
        h->engine().AddSystem(std::move(r));
        auto* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>()->SetClearColor(engine::kBlue);
        camera->transform().SetPosition({0, 0, -5});
        engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform().SetForward({0, 0, 1});
    }
    void TearDown() override {
        h.reset();
        window.reset();
    }

    // Steps one frame and reads it back.
    const engine::Picture& Frame() {
        renderer->RequestCapture();
        h->Step();
        return renderer->capture();
    }
    // x, y as fractions of the picture from the top left.
    static engine::Color At(const engine::Picture& img, float fx, float fy) {
        const uint8_t* p = img.Pixel(int(fx * (img.width - 1)), int(fy * (img.height - 1)));
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

inline void ExpectColor(engine::Color got, engine::Color want, float tol, const char* where) {
    EXPECT_NEAR(got.r, want.r, tol) << where;
    EXPECT_NEAR(got.g, want.g, tol) << where;
    EXPECT_NEAR(got.b, want.b, tol) << where;
}

}  // namespace testing_support
