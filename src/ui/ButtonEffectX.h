#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/MathTypes.h"
#include "ui/ButtonEffectType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class Transform;
}  // namespace engine

// An offer button that loops its animation while it can be pressed and looks faded while it
// cannot. Positions are local positions in interface units.
class ButtonEffectX : public engine::Component {
  public:
    engine::Text* redText = nullptr;
    float buttonTextAlpha = 0.25f;
    engine::Text* buttonText = nullptr;
    ButtonEffectType effectType = ButtonEffectType::None;
    engine::Image* videoImg = nullptr;
    engine::RectTransform* buttonImg = nullptr;
    engine::Vector3 buttonImgFirstPos{0};
    engine::Vector3 buttonGomulme{-30, -25, 0};
    float shinerDuration = 0.4f;
    engine::Vector3 shinerStartPos{0};
    engine::Vector3 shinerEndPos{364, 0, 0};
    engine::RectTransform* shiner = nullptr;
    engine::Image* lightImg = nullptr;
    engine::Vector3 tekerFirstPoint{-236, 140, 0};
    engine::Vector3 tekerEndPoint{236, 140, 0};
    engine::RectTransform* wheel = nullptr;
    engine::GameObject* flareParticle = nullptr;
    engine::Transform* tekerIzi = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    std::shared_ptr<engine::Sequence> s;

    float LightClockWise() const { return _lightClockWise; }
    // Exactly 1 fills the ring clockwise, exactly 0 anticlockwise; other values are only kept.
    void SetLightClockWise(float value);

    void Init();
    void Interactive(bool b);
    void AnimCheck();
    void ColorAcik();
    void ColorSoluk();
    void VideoImgOnOff(bool b);

    // The older ring blink, kept beside the one AnimCheck runs.
    void LightButton();
    void LightButtonV2();

  private:
    void ScaleYaylanma();
    void Button3D();
    void Button3DWShiner();
    void ScaleYayWShiner();
    void FlareButton();
    void TimerButton();

    void AppendScalePulse(engine::Sequence& sequence);
    void AppendPress(engine::Sequence& sequence);
    void AppendShine(engine::Sequence& sequence);
    void AppendWheelRoll(engine::Sequence& sequence, engine::Vector3 to, float turn);
    void AppendWheelPulses(engine::Sequence& sequence);
    void FaceToRest();
    void ShineToRest();
    void NewLoop();
    engine::Image* FaceImage() const;
    engine::Image* WheelImage() const;

    float _lightClockWise = 0;
};
