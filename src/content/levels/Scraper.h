#pragma once

#include <vector>

#include "mechanics/ScrapeLevelData.h"
#include "platform/MathTypes.h"

namespace engine {
class Transform;
}

namespace content {

// The scrape stage's tool: one scraper per tool level (a wooden putty knife, a red pro scraper, a
// chrome power scraper), each with the rust flakes it throws. The blade rides on the seam with
// the handle raised along `normal`, in the frame the tool has when it faces `facing`.
class Scraper {
  public:
    static constexpr int kToolLevels = 3;

    static std::vector<ScrapeLevelData> Build(engine::Transform* stage, const engine::Vector3& at,
                                              const engine::Quaternion& facing,
                                              const engine::Vector3& normal);
};

}  // namespace content
