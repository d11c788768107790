#include "content/SceneCatalog.h"

#include "content/PlaceholderScenes.h"
#include "content/StartupScenes.h"
#include "content/car/CarViewer.h"
#include "content/hud/HudPreview.h"

namespace content {

void SceneCatalog::RegisterAll() {
    StartupScenes::Register();
    CarViewer::RegisterScenes();
    HudPreview::Register();
    // Last: only the names nobody has built yet.
    PlaceholderScenes::Register();
}

std::string SceneCatalog::StartScene() { return StartupScenes::kFirstScene; }

}  // namespace content
