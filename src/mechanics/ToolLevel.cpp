/*
 * Brings a saved level into the range of the record list and switches scene objects on or off, the
 * two steps that Select in the header combines.
 */
#include "mechanics/ToolLevel.h"

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

int ToolLevel::RecordIndex(int _level, int recordCount) {
    int level = _level;
    if (level >= recordCount) {
        engine::Log::Error(std::to_string(level) + " grind level countu BUYUKMUS");
        level = recordCount - 1;
    }
    // Must follow the upper clamp: with no records, level 0 first becomes -1 there, then 0 here,
    // so both lines are logged before the return answers -1.
    if (level < 0) {
        engine::Log::Error(std::to_string(level) + " grind level num 0dan küçük");
        level = 0;
    }
    // A mechanic authored without records keeps the tool its scene shows.
    return recordCount > 0 ? level : -1;
}

void ToolLevel::Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

void ToolLevel::Show(engine::Component* component, bool on) {
    if (component) Show(component->gameObject(), on);
}

void ToolLevel::Show(engine::Transform* transform, bool on) {
    if (transform) Show(transform->gameObject(), on);
}
