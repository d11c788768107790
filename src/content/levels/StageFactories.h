#pragma once

#include <string>
#include <vector>

namespace content {

class StageFields;
class StageKit;

// The catalogue's mechanics by name: one factory function each, which reads the stage's own
// fields and fills the stage object with the mechanic and whatever it works on.
class StageFactories {
  public:
    using Factory = void (*)(StageKit& kit, StageFields& fields);

    // Null for a mechanic no factory builds.
    static Factory Find(const std::string& mechanic);
    static std::vector<std::string> Names();
};

}  // namespace content
