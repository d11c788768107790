/*
 * On a press of space, stops game time, asks the renderer for a picture and logs its name.
 */
#include "ui/ScreenShot.h"

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"

void ScreenShot::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    // Counted up before the name is built, so a value of 0 gives Screenshot1.png first.
    ++value;
    engine::Time::SetTimeScale(0);
    std::string name = "Screenshot" + std::to_string(value) + ".png";
    // Headless runs have no renderer: the picture is skipped, the pause and the line are not.
    if (engine::Engine* running = engine::Engine::current())
        if (auto* renderer = running->GetSystem<engine::Renderer>())
            renderer->RequestScreenshot(PathOf(name), 0);
    engine::Log::Info(name);
}

// Without a data folder the bare name is returned, a path relative to the working directory.
std::string ScreenShot::PathOf(const std::string& name) {
    const std::string& folder = engine::CurrentDataFolder();
    return folder.empty() ? name : folder + "/" + name;
}
