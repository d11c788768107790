/*
 * Gives a stage a caption and a hand gesture the first time its mechanic turns up in a level. The
 * caller owns the set of mechanics already met and passes the same one for each stage, so a later
 * stage with the same mechanic gets no tutorial.
 */
#include "content/levels/StageTutorial.h"

#include <optional>

#include "level/HideTutorialsOnTap.h"
#include "mechanics/PaintV2.h"
#include "platform/GameObject.h"

namespace content {
namespace {

struct Lesson {
    TutorialString caption;
    TutorialType gesture;
};

// The factory table's "placement", "move" and "extra" have no lesson here and give nothing, as
// does an unknown name.
std::optional<Lesson> LessonFor(const std::string& mechanic) {
    using S = TutorialString;
    using T = TutorialType;
    if (mechanic == "grind") return Lesson{S::GrindTutorial, T::TapAndHold};
    if (mechanic == "paint") return Lesson{S::PaintTutorial, T::TapAndHold};
    if (mechanic == "hammer") return Lesson{S::HammerTutorial, T::TapTap};
    if (mechanic == "foam") return Lesson{S::FoamTutorial, T::TapAndHold};
    if (mechanic == "wash") return Lesson{S::WashTutorial, T::TapAndHold};
    if (mechanic == "lever") return Lesson{S::LeverTutorial, T::SwipeUp};
    if (mechanic == "scrape") return Lesson{S::ScrapeTutorial, T::Swipe};
    if (mechanic == "screw") return Lesson{S::ScrewTutorial, T::TapAndHold};
    if (mechanic == "laser") return Lesson{S::LaserTutorial, T::TapAndHold};
    if (mechanic == "cable") return Lesson{S::CableTutorial, T::Swipe};
    return std::nullopt;
}

// A first touch may only bring the can onto the part: the hand stays until paint has landed.
bool PaintLanded(const PaintV2& paint) {
    // Both ends are excluded: 0 and 99 give false, 40 gives true.
    return paint.percent > 0 && paint.percent < 99;
}

}  // namespace

bool StageTutorial::Has(const std::string& mechanic) {
    return LessonFor(mechanic).has_value();
}

void StageTutorial::AddIfFirst(engine::GameObject& stage, const std::string& mechanic,
                               std::set<std::string>& met) {
    std::optional<Lesson> lesson = LessonFor(mechanic);
    // The lesson is tested first, so a mechanic without one never enters the set; insert reports
    // false for one already there.
    if (!lesson || !met.insert(mechanic).second) return;
    auto* tutorial = stage.AddComponent<HideTutorialsOnTap>();
    tutorial->tutorial = lesson->caption;
    tutorial->tutorialType = lesson->gesture;
    tutorial->OnClickContinue = true;  // shown until the player starts, whenever that is
    // The callback keeps a bare pointer to the paint component, so it must not be called once that
    // component is gone.
    if (const PaintV2* paint = stage.GetComponent<PaintV2>())
        tutorial->shownUntil = [paint] { return PaintLanded(*paint); };
}

}  // namespace content
