#pragma once

#include <string>
#include <vector>

#include "platform/MathTypes.h"

namespace content {

class StageFields;
class StageKit;

// A part's cutting line as the world will see it when the stage runs (the stand turned as it will
// be by then), for the laser stage that cuts it and the scrape stage that cleans it. Reading one
// fails, naming the field, for a part without a cutting line.
struct StandSeam {
    std::vector<engine::Vector3> points;
    engine::Vector3 normal{0, 1, 0};
    // The camera's offset from the tool: the field `key` in the car's frame, or a view from above
    // and in front of the seam.
    engine::Vector3 follow{0};

    static StandSeam Read(StageKit& kit, StageFields& fields, const char* key, const std::string& part);
    // The direction the tool faces when it leaves `from` for `to`.
    static engine::Quaternion Facing(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace content
