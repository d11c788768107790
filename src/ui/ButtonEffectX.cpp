/*
 * Plays one looping tween animation on a button, chosen by effectType, and switches the button
 * between a bright interactive look and a faded one. Interactive gathers the components on first
 * use, sets the button's state, then either restarts the loop through AnimCheck or stops it and
 * fades the parts. The loop is held in s; the effect methods create it with NewLoop and fill it
 * through shared Append helpers. Init records where the face and the shine rest, so it has to run
 * before an effect moves them.
 */
#include "ui/ButtonEffectX.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/VectorMath.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIExtentions.h"

using engine::Image;
using engine::Sequence;
using engine::Vector3;

namespace {
constexpr float kFaded = 0.25f;
constexpr Vector3 kZero{0};
}  // namespace

// The fill direction is carried as a float so that a tween can drive it as one step of a sequence.
// Only exactly 0 or 1 changes the image; values in between are just stored.
void ButtonEffectX::SetLightClockWise(float value) {
    _lightClockWise = value;
    if (!lightImg) return;
    if (value == 1) lightImg->fillClockwise = true;
    if (value == 0) lightImg->fillClockwise = false;
}

void ButtonEffectX::Init() {
    engine::Log::Info("init");
    rect = GetComponent<engine::RectTransform>();
    button = GetComponent<engine::Button>();
    if (shiner) shinerStartPos = shiner->transform().localPosition();
    if (buttonImg) buttonImgFirstPos = buttonImg->transform().localPosition();
}

void ButtonEffectX::Interactive(bool b) {
    // A null button doubles as the sign that Init has not run yet.
    if (!button) Init();
    if (button) button->interactable = b;
    if (b) {
        AnimCheck();
        return;
    }
    // The loop has to stop before the faded pose is set, or it would go on writing scale, position
    // and alpha over it.
    if (s) s->Kill(true);
    ColorSoluk();
}

void ButtonEffectX::AnimCheck() {
    if (!button || !button->interactable) return;
    // The old loop goes before a new one is built; two endless sequences would otherwise move the
    // same parts against each other.
    if (s) s->Kill(false);
    s.reset();
    ColorAcik();
    switch (effectType) {
        case ButtonEffectType::None:
            break;
        case ButtonEffectType::ScaleYaylanma:
            ScaleYaylanma();
            break;
        case ButtonEffectType::Button3D:
            Button3D();
            break;
        case ButtonEffectType::Button3DWShiner:
            Button3DWShiner();
            break;
        case ButtonEffectType::ScaleYayWShiner:
            ScaleYayWShiner();
            break;
        case ButtonEffectType::LightButton:
            LightButtonV2();
            break;
        case ButtonEffectType::FlareButton:
            FlareButton();
            break;
        case ButtonEffectType::TimerButton:
            TimerButton();
            break;
    }
}

engine::Image* ButtonEffectX::FaceImage() const {
    return buttonImg ? buttonImg->GetComponent<Image>() : nullptr;
}

engine::Image* ButtonEffectX::WheelImage() const {
    return wheel ? wheel->GetComponent<Image>() : nullptr;
}

// Undoes the fading of ColorSoluk except for lightImg, which the light effect fades in itself.
// Positions are left alone too, since the effects reset the parts they move.
void ButtonEffectX::ColorAcik() {
    UIExtentions::SetAlpha(FaceImage(), 1);
    UIExtentions::SetAlpha(buttonText, 1);
    UIExtentions::SetAlpha(redText, 1);
    UIExtentions::SetAlpha(videoImg, 1);
    if (Image* w = WheelImage()) w->color = engine::kWhite;
}

// Puts the parts into a fixed pose wherever the loop stopped: scale 1, the face held at its
// pressed offset, the wheel at its start point and the light invisible. The texts take their own
// alpha, buttonTextAlpha, instead of kFaded.
void ButtonEffectX::ColorSoluk() {
    if (rect) rect->transform().SetLocalScale(Vector3(1));
    if (buttonImg) buttonImg->transform().SetLocalPosition(buttonImgFirstPos + buttonGomulme);
    UIExtentions::SetAlpha(FaceImage(), kFaded);
    if (Image* w = WheelImage()) w->color = engine::Color(1, 1, 1, kFaded);
    if (wheel) wheel->transform().SetLocalPosition(tekerFirstPoint);
    UIExtentions::SetAlpha(buttonText, buttonTextAlpha);
    UIExtentions::SetAlpha(redText, buttonTextAlpha);
    UIExtentions::SetAlpha(videoImg, kFaded);
    UIExtentions::SetAlpha(lightImg, 0);
    if (shiner && shinerStartPos != kZero) shiner->transform().SetLocalPosition(shinerStartPos);
}

void ButtonEffectX::VideoImgOnOff(bool b) {
    if (videoImg) videoImg->gameObject()->SetActive(b);
}

// Replaces s without killing what it held, so the caller has to have ended the former loop, as
// AnimCheck does. The loop count of -1 repeats the sequence endlessly.
void ButtonEffectX::NewLoop() {
    s = engine::Tweens::Sequence();
    s->SetLoops(-1);
    s->SetTarget(gameObject());
}

void ButtonEffectX::FaceToRest() {
    // A recorded position of zero counts as not recorded, and the face then stays where it is.
    if (buttonImg && buttonImgFirstPos != kZero) buttonImg->transform().SetLocalPosition(buttonImgFirstPos);
}

void ButtonEffectX::ShineToRest() {
    if (shiner && shinerStartPos != kZero) shiner->transform().SetLocalPosition(shinerStartPos);
}

void ButtonEffectX::AppendScalePulse(Sequence& sequence) {
    if (!rect) return;
    // Four moves of 0.2 seconds, 0.8 in all. The last one returns to 1.0, so the next round starts
    // from the scale this one ended on.
    for (float to : {1.2f, 1.05f, 1.1f, 1.0f}) sequence.Append(engine::DOScale(rect->transform(), to, 0.2f));
}

void ButtonEffectX::AppendPress(Sequence& sequence) {
    if (!buttonImg) return;
    // Both targets are computed from the recorded rest position, not the current one, so repeated
    // presses cannot drift.
    sequence.Append(engine::DOLocalMove(buttonImg->transform(), buttonImgFirstPos + buttonGomulme, 0.4f));
    sequence.Append(engine::DOLocalMove(buttonImg->transform(), buttonImgFirstPos, 0.4f));
}

void ButtonEffectX::AppendShine(Sequence& sequence) {
    if (shiner) sequence.Append(engine::DOLocalMove(shiner->transform(), shinerEndPos, shinerDuration));
}

void ButtonEffectX::ScaleYaylanma() {
    if (rect) rect->transform().SetLocalScale(Vector3(1));
    NewLoop();
    AppendScalePulse(*s);
    s->AppendInterval(0.75f);
}

void ButtonEffectX::Button3D() {
    FaceToRest();
    NewLoop();
    AppendPress(*s);
    s->AppendInterval(0.5f);
}

void ButtonEffectX::Button3DWShiner() {
    FaceToRest();
    ShineToRest();
    NewLoop();
    AppendShine(*s);
    s->AppendInterval(0.25f);
    AppendPress(*s);
    s->AppendInterval(0.5f);
}

void ButtonEffectX::ScaleYayWShiner() {
    ShineToRest();
    if (rect) rect->transform().SetLocalScale(Vector3(1));
    NewLoop();
    AppendShine(*s);
    AppendScalePulse(*s);
    s->AppendInterval(0.75f);
}

void ButtonEffectX::LightButton() {
    if (!lightImg) return;
    NewLoop();
    s->Append(engine::DOFade(*lightImg, 1, 0.1f));
    s->AppendInterval(0.5f);
    s->Append(engine::DOFade(*lightImg, 0, 0.4f));
}

// Blinks a full ring three times, drains it, refills it in the other direction and fades it out.
// One round takes 7 seconds: 0.1 to appear, 3 for the blinks, 0.5 of hold, 1 to drain, 0.5 to
// turn, 1 to refill, 0.5 of hold and 0.4 to fade.
void ButtonEffectX::LightButtonV2() {
    if (!lightImg) return;
    lightImg->SetFillAmount(1);
    SetLightClockWise(0);
    NewLoop();
    Image& ring = *lightImg;
    s->Append(engine::DOFade(ring, 1, 0.1f));
    for (int i = 0; i < 3; ++i) {
        s->AppendInterval(0.5f);
        s->Append(engine::DOFade(ring, 0, 0.4f));
        s->Append(engine::DOFade(ring, 1, 0.1f));
    }
    s->AppendInterval(0.5f);
    s->Append(engine::DOFillAmount(ring, 0, 1));
    // Runs while the ring is empty, so the change of direction cannot be seen. The value climbs
    // from 0 and flips fillClockwise only on reaching 1, just before the refill.
    s->Append(engine::Tweens::To<float>(
        gameObject(), [this] { return _lightClockWise; }, [this](float v) { SetLightClockWise(v); }, 1.0f,
        0.5f));
    s->Append(engine::DOFillAmount(ring, 1, 1));
    s->AppendInterval(0.5f);
    s->Append(engine::DOFade(ring, 0, 0.4f));
    s->SetEase(engine::Ease::Linear);
}

void ButtonEffectX::AppendWheelRoll(Sequence& sequence, Vector3 to, float turn) {
    sequence.Append(engine::DOLocalMove(wheel->transform(), to, 1));
    // Join runs the turn, and the shake below, alongside the move, so all three share the same
    // second. FastBeyond360 is needed for a full turn, because 360 degrees is the same orientation
    // as the start and the shortest way there would be no rotation.
    sequence.Join(
        engine::DOLocalRotate(wheel->transform(), Vector3(0, 0, turn), 1, engine::RotateMode::FastBeyond360));
    if (rect) sequence.Join(engine::DOShakeAnchorPos(*rect, 1, 13, 10, 90, false, true));
}

void ButtonEffectX::AppendWheelPulses(Sequence& sequence) {
    for (float peak : {1.2f, 1.1f}) {
        sequence.Append(engine::DOScale(wheel->transform(), peak, 0.2f));
        sequence.Append(engine::DOScale(wheel->transform(), 1.0f, 0.2f));
    }
}

void ButtonEffectX::FlareButton() {
    // Returning before NewLoop leaves s empty, as AnimCheck reset it, so no empty loop is left
    // running.
    if (!wheel) return;
    wheel->transform().SetLocalPosition(tekerFirstPoint);
    NewLoop();
    AppendWheelRoll(*s, tekerEndPoint, -360);
    AppendWheelPulses(*s);
    s->AppendInterval(0.5f);
    // Rolls back to the first point with the opposite turn, so each round ends where it began. One
    // round takes 4.6 seconds: twice 1 for the roll, 0.8 for the pulses and 0.5 of pause.
    AppendWheelRoll(*s, tekerFirstPoint, 360);
    AppendWheelPulses(*s);
    s->AppendInterval(0.5f);
    s->SetEase(engine::Ease::Linear);
    engine::Log::Info("flare");
}

void ButtonEffectX::TimerButton() {
    // The four-second drain of the button's own image is a tween of its own outside s, so it runs
    // once while the scale pulse repeats.
    if (Image* own = GetComponent<Image>()) engine::DOFillAmount(*own, 0, 4);
    if (rect) rect->transform().SetLocalScale(Vector3(1));
    NewLoop();
    AppendScalePulse(*s);
    s->AppendInterval(0.75f);
}
