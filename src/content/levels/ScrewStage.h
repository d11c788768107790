#pragma once

namespace content {

class StageFields;
class StageKit;

// "screw": takes out, or with "fit" drives in, the nuts of a wheel ("nuts") or the screws that
// fix a part ("screws"). "turn" gives the wheel form: the wheel turns that many degrees a frame.
class ScrewStage {
  public:
    static void Build(StageKit& kit, StageFields& fields);
};

}  // namespace content
