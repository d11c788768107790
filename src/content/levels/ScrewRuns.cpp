/*
 * Walks the stages in order, gathers the run that starts at each screw stage not yet linked, and
 * gives all its members the same list and the same last member.
 */
#include "content/levels/ScrewRuns.h"

#include <set>
#include <vector>

#include "core/stage/IScrewStage.h"
#include "level/StageManager.h"
#include "mechanics/ScrewPhysic.h"
#include "platform/GameObject.h"

namespace content {

void ScrewRuns::Link(StageManager& runner) {
    std::set<const ScrewPhysic*> linked;
    for (int j = 0; j < runner.stageCount(); ++j) {
        const ScrewPhysic* first = runner.stages[j] ? runner.stages[j]->GetComponent<ScrewPhysic>() : nullptr;
        // Without this skip, a later member would query from its own index and overwrite its
        // links.
        if (!first || linked.count(first)) continue;
        std::vector<ScrewPhysic*> run;
        for (IScrewStage* member : runner.GetScrewPhysics(j))
            if (auto* screw = dynamic_cast<ScrewPhysic*>(member)) run.push_back(screw);
        for (ScrewPhysic* member : run) {
            member->screwFiziks = run;
            member->progressliScrew = run.back();
            linked.insert(member);
        }
    }
}

}  // namespace content
