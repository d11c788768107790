/*
 * Builds the tool reward panel as two full-screen layers under one root, the box area and the tool
 * area, and stores their objects in a physicPanelController. Build attaches the controller and its
 * animator first, because the area builders fill in the controller's pointers and Animate then
 * reads some of them back. The builders also return the groups that the animations scale. Three of
 * the five animations registered here end by calling a further step of the controller.
 */
#include "content/auction/ToolRewardBox.h"

#include <cmath>

#include "content/auction/AuctionArt.h"
#include "content/auction/Spinner.h"
#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "upgrades/physicPanelController.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using engine::Vector3;
using L = content::HudLook;

namespace content {
namespace {

constexpr Vector2 kMiddle{0.5f, 0.5f};

// Adds a picture that keeps its sprite's proportions within `size` and is no raycast target, so it
// does not take taps meant for a button. The tool area passes a null sprite for its ground and
// tool.
Image* Picture(engine::Transform* parent, const char* name, std::shared_ptr<engine::Sprite> sprite,
               Vector2 at, Vector2 size) {
    GameObject* object = L::Node(parent, name, kMiddle, at, size);
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

void ScaleOf(GameObject* object, float s) {
    object->transform().SetLocalScale(Vector3(s, s, 1));
}

struct Box {
    GameObject* group = nullptr;  // everything that pops and shakes with the box
};

Box BuildBoxArea(physicPanelController* panel, engine::Transform* root) {
    GameObject* area = L::Stretched(root, "BoxArea");
    L::Dim(&area->transform(), "Dim", 0.88f);
    panel->boxArea = area;
    L::Translated(&area->transform(), "Title", 23, "Tools", {0.5f, 0.78f}, {0, 0}, {900, 110}, 84, L::kGold);

    Box box;
    box.group = L::Node(&area->transform(), "BoxGroup", {0.5f, 0.5f}, {0, 40}, {700, 700});
    Image* effect = Picture(&box.group->transform(), "Effect", AuctionArt::Burst(), {0, 0}, {900, 900});
    effect->gameObject()->AddComponent<Spinner>()->degreesPerSecond = 25;
    panel->effect = effect->gameObject();
    panel->physicBox = Picture(&box.group->transform(), "Box", AuctionArt::Box(), {0, 0}, {560, 560});
    Image* lock = Picture(&box.group->transform(), "Lock", AuctionArt::Lock(), {0, -40}, {250, 250});
    // A vertical fill from the bottom lets the lock be shown in part through its fill amount,
    // without resizing it.
    lock->type = Image::Type::Filled;
    lock->fillMethod = Image::FillMethod::Vertical;
    lock->fillOrigin = Image::Bottom;
    panel->physicBoxLocked = lock;

    GameObject* sparkles = L::Node(&box.group->transform(), "Sparkles", kMiddle, {0, 0}, {700, 700});
    const Vector2 spots[] = {{-280, 220}, {260, 250}, {-300, -150}, {300, -120}, {0, 320}};
    for (Vector2 at : spots)
        L::Icon(&sparkles->transform(), "Star", "star", kMiddle, at, 70, L::kGold)
            ->gameObject()
            ->AddComponent<Spinner>()
            ->degreesPerSecond = 90;
    panel->openBoxParticle = sparkles;

    panel->percentText =
        L::Label(&area->transform(), "Percent", "", {0.5f, 0.5f}, {0, -380}, {600, 130}, 110, L::kWhite);
    panel->tapText = L::Translated(&area->transform(), "TapText", 39, "Tap to open!", {0.5f, 0.5f}, {0, -520},
                                   {800, 100}, 64, L::kGold)
                         ->gameObject();

    // The button is a child of the area, not of the group, so its tap area stays still and full
    // size while the box pops and shakes. It has the same middle and size as the group.
    GameObject* open = L::Node(&area->transform(), "OpenBoxButton", kMiddle, {0, 40}, {700, 700});
    auto* hit = open->AddComponent<Image>();
    // Fully transparent: the image is there only to give the button a surface to hit.
    hit->color = Color(1, 1, 1, 0);
    open->AddComponent<engine::Button>()->onClick.Add(panel, [panel] { panel->OpenBoxAnim(); });
    panel->openBoxButton = open;
    // These pointers must all be set by now. The box animation's end and the tap come before these
    // objects matter, so the area starts without them.
    for (GameObject* hidden : {panel->effect, panel->tapText, panel->openBoxParticle, open})
        hidden->SetActive(false);
    return box;
}

struct Tool {
    GameObject* group = nullptr;
    GameObject* next = nullptr;
};

Tool BuildPhysicArea(physicPanelController* panel, engine::Transform* root) {
    GameObject* area = L::Stretched(root, "PhysicArea");
    L::Dim(&area->transform(), "Dim", 0.9f);
    panel->physicArea = area;
    L::Translated(&area->transform(), "Title", 46, "New tools unlocked!", {0.5f, 0.8f}, {0, 0}, {960, 120},
                  76, L::kGold);
    Tool tool;
    tool.group = L::Node(&area->transform(), "ToolGroup", kMiddle, {0, 80}, {900, 900});
    // The ground is added before the tool so that the tool is drawn over it. Only the ground gets
    // a Spinner, so the tool stays level.
    panel->physicGround = Picture(&tool.group->transform(), "Ground", nullptr, {0, 0}, {950, 950});
    panel->physicGround->gameObject()->AddComponent<Spinner>()->degreesPerSecond = 20;
    panel->physicObject = Picture(&tool.group->transform(), "Tool", nullptr, {0, 0}, {720, 360});
    panel->toolText =
        L::Label(&area->transform(), "ToolText", "", kMiddle, {0, -360}, {980, 130}, 80, L::kWhite);
    engine::Button* next = L::PillButton(&area->transform(), "Continue", {0.5f, 0.5f}, {0, -600}, {560, 160},
                                         L::kGreen, 19, "Next", "next");
    next->onClick.Add(panel, [panel] { panel->NextScene(); });
    tool.next = next->gameObject();
    // The canvas group lets the "physicOpen" animation fade the whole button, caption included,
    // through one alpha.
    tool.next->AddComponent<engine::CanvasGroup>();
    tool.next->SetActive(false);
    return tool;
}

// Runs after both areas are built, since it reads panel->effect and the returned groups. The
// callbacks keep plain pointers, which hold as long as the panel's children live as long as its
// animator.
void Animate(physicPanelController* panel, const Box& box, const Tool& tool) {
    engine::Animator* anim = panel->anim;
    GameObject* group = box.group;
    // OutBack runs a little past full size before settling at 1, which gives the pop.
    anim->OnBool(
        "boxAnim", true, 0.45f,
        [group](float t) { ScaleOf(group, engine::EaseCurve::Evaluate(engine::Ease::OutBack, t)); },
        [panel] { panel->unlockSystem(); });
    Image* effect = panel->effect->GetComponent<Image>();
    anim->OnBool("boxEffect", true, 0.4f, [effect](float t) { effect->color.a = t; });
    anim->OnBool(
        "openBox", true, 0.7f,
        [group](float t) {
            // The sine swings about 6.7 times (42 radians) while its reach shrinks from 9 degrees
            // to 0. Halfway, the tilt is at most 4.5 degrees and the scale is 1.125; at the end
            // the box is upright at 1.25.
            float wobble = std::sin(t * 42) * 9 * (1 - t);
            group->transform().SetLocalEulerAngles({0, 0, wobble});
            ScaleOf(group, 1 + 0.25f * t);
        },
        [panel] { panel->openBox(); });
    GameObject* toolGroup = tool.group;
    anim->OnBool(
        "physicAnim", true, 0.5f,
        [toolGroup](float t) { ScaleOf(toolGroup, engine::EaseCurve::Evaluate(engine::Ease::OutBack, t)); },
        [panel] { panel->OpenAnim(); });
    GameObject* next = tool.next;
    anim->OnBool("physicOpen", true, 0.35f, [next](float t) {
        // The button is built inactive, so the fade itself switches it on; later steps just repeat
        // the call.
        next->SetActive(true);
        next->GetComponent<engine::CanvasGroup>()->alpha = t;
    });
}

}  // namespace

physicPanelController* ToolRewardBox::Build(engine::Transform* canvas, GameData* data, AudioManager* audio) {
    GameObject* root = L::Stretched(canvas, "ToolRewardPanel");
    auto* panel = root->AddComponent<physicPanelController>();
    panel->gameData = data;
    panel->audioManager = audio;
    panel->anim = root->AddComponent<engine::Animator>();
    panel->physicSprite = AuctionArt::ToolPictures();
    panel->physicGroundSprite = AuctionArt::ToolGrounds();
    panel->grindpaintSprite = AuctionArt::GrindPaintPicture();
    Box box = BuildBoxArea(panel, &root->transform());
    Tool tool = BuildPhysicArea(panel, &root->transform());
    Animate(panel, box, tool);
    // Hidden last, once everything is built and wired; the root itself stays active.
    panel->boxArea->SetActive(false);
    panel->physicArea->SetActive(false);
    return panel;
}

}  // namespace content
