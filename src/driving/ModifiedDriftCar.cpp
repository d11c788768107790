/*
 * Reads the chosen variant of each part type from modifiedData and switches the children of that
 * part's parent to match. PrepareCar does nothing without a record, which Fit relies on.
 */
#include "driving/ModifiedDriftCar.h"

#include "core/ModifiedData.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void ModifiedDriftCar::PrepareCar() {
    if (!modifiedData) return;
    const std::pair<engine::Transform*, type_ModifiedData> parts[] = {
        {ExhaustParent, type_ModifiedData::exhaust},
        {FrontBumperParent, type_ModifiedData::frontBumper},
        {SideBumperParent, type_ModifiedData::sideBumper},
        {RearBumperParent, type_ModifiedData::rearBumper},
        {HoodParent, type_ModifiedData::hood},
        {SpoilerParent, type_ModifiedData::spoiler},
        {SirenParent, type_ModifiedData::siren}};
    for (const auto& [parent, type] : parts)
        if (parent) Fit(parent, type);
    // All four wheels read the same record entry, so they match.
    for (engine::Transform* wheel : {flWheel, frWheel, rlWheel, rrWheel})
        Fit(wheel, type_ModifiedData::wheel);
}

// A saved choice the car has no variant for shows none of them rather than a wrong one.
void ModifiedDriftCar::Fit(engine::Transform* parent, type_ModifiedData type) {
    if (!parent) return;
    typeModifiedData = type;
    const int chosen = modifiedData->GetModifiedData(static_cast<int>(type)).currentSelectID;
    // The saved ID is the child index: 2 shows the third child and hides the others.
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == chosen);
}
