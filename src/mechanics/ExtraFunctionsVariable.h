#pragma once

#include <vector>

namespace engine {
class GameObject;
}

// Settings of the scripted functions of an extra stage; one record per function kind.

struct C_OpenClose {
    bool NotWait = false;  // end the stage at once instead of counting this function
    std::vector<engine::GameObject*> OpenObject;
    std::vector<engine::GameObject*> CloseObject;
};

struct C_StandRotation {
    bool RotEnable = false;   // start the stand's continuous spin
    bool HalfRotate = false;  // else the eased half turn; neither: the eased reset
};

struct ExtraFunctionsVariable {
    C_OpenClose _OpenClose;
    C_StandRotation _StandRotation;
};
