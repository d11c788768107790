#pragma once

#include <vector>

#include "core/stage/IFizikler.h"
#include "mechanics/ExtraFunctionsVariable.h"
#include "platform/Component.h"

// A scripted stage: starts every function of its list at once and ends when the last one that
// counts has finished (an OpenClose with NotWait ends it at once instead).
class ExtraPhysic : public engine::Component, public IFizikler {
  public:
    enum class FunctionType { OpenClose = 0, StandRotation = 1 };

    ExtraFunctionsVariable extraVariable;
    std::vector<FunctionType> functionTypes;  // started in order
    FunctionType fType = FunctionType::OpenClose;
    int count = 0;  // functions finished

    const char* fizikName() const override { return "extra"; }

    void Start() override;

  private:
    void OpenClose();
    engine::Routine StandRotation();
    void Finished();
};
