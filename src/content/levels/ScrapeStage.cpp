/*
 * Builds a scraping stage on the seam of the cut just before it: the kit names the cut part,
 * StandSeam supplies the points, and the scraper is set on the last of them. All field checks,
 * including the seam's own reading, come before the checking return.
 */
#include "content/levels/ScrapeStage.h"

#include <string>

#include "content/levels/Scraper.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "content/levels/StandSeam.h"
#include "mechanics/LaserTrack.h"
#include "mechanics/ScrapeFollow.h"
#include "mechanics/ScrapePhysic.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

using engine::GameObject;

namespace content {

void ScrapeStage::Build(StageKit& kit, StageFields& fields) {
    const std::string part = kit.previousCut();
    if (part.empty()) fields.Fail("a scrape stage cleans a seam: it must come right after a \"laser\" stage");
    StandSeam seam = StandSeam::Read(kit, fields, "follow", part);
    if (kit.standSpinning()) fields.Fail("nobody can scrape a seam while the stand spins");
    if (kit.checking()) return;

    // It starts on the newest mark, at the seam's end, and works back toward its start.
    const size_t last = seam.points.size() - 1;
    GameObject* stage = kit.stage();
    auto* scrape = stage->AddComponent<ScrapePhysic>();
    // Takes the last two points, so the seam needs at least two: with five, the tool stands on
    // point 4 and faces point 3.
    scrape->scrapeLevelDatas =
        Scraper::Build(&stage->transform(), seam.points[last],
                       StandSeam::Facing(seam.points[last], seam.points[last - 1]), seam.normal);
    stage->AddComponent<ScrapeFollow>()->FollowDistance = seam.follow;
    // The main camera outlasts the stage's own objects here, so the tracker is added only if it
    // has none, and starts switched off.
    if (engine::Camera* camera = engine::Camera::main(); camera && !camera->GetComponent<LaserTrack>())
        camera->gameObject()->AddComponent<LaserTrack>()->SetEnabled(false);
}

}  // namespace content
