/*
 * Runs a paint stage with no player: it builds a scene around one car part and then moves a
 * simulated finger over it. Build creates the workshop, car, camera, stage tool and HUD, ties them
 * to the GameManager and StageManager, and finally adds the demo component, which holds on to the
 * stage's PaintV2. Once that stage is ready, Sweep plans a path over the part and sends
 * InputDriver one point of it per frame until the tool goes inactive.
 */
#include "content/demo/PaintDemo.h"

#include "content/GameAssets.h"
#include "content/car/CarModelCatalog.h"
#include "content/demo/SweepPath.h"
#include "content/hud/LevelHud.h"
#include "content/levels/CameraFraming.h"
#include "content/levels/LevelCar.h"
#include "content/levels/Workshop.h"
#include "level/CamMove.h"
#include "level/GameManager.h"
#include "level/StageManager.h"
#include "mechanics/GamePhysic.h"
#include "mechanics/PaintV2.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "platform/VectorMath.h"
#include "platform/paint/CoverageCounter.h"
#include "platform/paint/NearbyPainter.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr int kCarModel = 1;
constexpr int kFinger = 0;
constexpr float kBrushSize = 0.34f;  // metres
// Seen from in front and above, as a player leaning over the hood.
const Vector3 kViewFrom{0.25f, 1, 1.1f};
constexpr float kViewFill = 0.85f;
constexpr float kRowSpacing = 75;  // pixels: rows of spray overlap on the sloping hood
// Counted per frame, not per second, so the sweep follows the frame rate: at 60 frames a second it
// is about 2040 pixels a second.
constexpr float kSweepSpeed = 34;  // pixels per frame

// No collider: the aim rays must pass the can to reach the part.
GameObject* Solid(engine::PrimitiveType type, const char* name, engine::Transform* parent, Vector3 position,
                  Vector3 scale, std::shared_ptr<engine::Material> material) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>()->mesh = engine::Primitives::Create(type);
    object->AddComponent<engine::MeshRenderer>()->sharedMaterial = std::move(material);
    return object;
}

std::shared_ptr<engine::Material> Plain(const Color& color, float smoothness, float metallic = 0) {
    auto m = std::make_shared<engine::Material>();
    m->color = color;
    m->smoothness = smoothness;
    m->metallic = metallic;
    return m;
}

// The paint layer takes the size of the part's base texture, so their texels match one to one, or
// 256 square when there is none. The part must already have a MeshRenderer with a material.
void MakePaintable(GameObject& part) {
    auto* layer = part.AddComponent<engine::PaintableTexture>();
    auto* renderer = part.GetComponent<engine::MeshRenderer>();
    const engine::Texture* base = renderer->sharedMaterial->mainTexture.get();
    layer->textureWidth = base ? base->width() : 256;
    layer->textureHeight = base ? base->height() : 256;
    part.AddComponent<engine::CoverageCounter>();
}

}  // namespace

void PaintDemo::Register() {
    engine::SceneManager::Register(kScene, [] { Build(); });
}

void PaintDemo::Build() {
    const CarModel& model = CarModelCatalog::Get(kCarModel);
    Workshop::Build();
    LevelCar car(model, nullptr);
    // kCarModel and kPart belong together: the result is used without a null check and the same
    // name looks up the colour below, so the chosen model must have this part among its paintable
    // ones.
    GameObject* part = car.Find(kPart);
    MakePaintable(*part);
    GameObject::Create("GamePhysic")->AddComponent<GamePhysic>();
    BuildCamera(*part);
    // The colour the restored car has there.
    const Color paintColour = LevelCar::PaintableParts(model).at(kPart);

    auto* driver = GameObject::Create("GameManager")->AddComponent<GameManager>();
    driver->gameData = &GameAssets::Data();
    driver->sceneType = SceneType::Game;
    driver->LevelValue = model.number;
    GameObject* root = GameObject::Create("STAGES");
    auto* runner = root->AddComponent<StageManager>();
    PaintV2* paint = BuildStage(&root->transform(), *part, paintColour);
    // There is one stage, so each of these lists gets one entry; its camera position is left null.
    runner->stages = {paint->gameObject()};
    runner->stagesCamPos = {nullptr};
    runner->progressBarNextStage = {true};

    LevelHud::Options options;
    options.data = &GameAssets::Data();
    options.icons = {InfoImage::Paint};
    driver->WinEffect = LevelHud::Build(options).winPanel;
    // `paint` has to be set before Start runs, because Sweep reads it straight away.
    GameObject::Create("PaintDemo")->AddComponent<PaintDemo>()->paint = paint;
}

GameObject* PaintDemo::BuildCamera(const GameObject& part) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = CameraFraming::kFieldOfView;
    lens->farClipPlane = 80;
    lens->SetClearColor(Color(0.16f, 0.17f, 0.19f, 1));
    engine::Bounds b = LevelCar::ShownBounds(part);
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the number pick the signs, so 0 to 7 visits every corner of the
        // box: 5 is binary 101 and gives (1, -1, 1).
        Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        corners.push_back(b.center + b.extents * sign);
    }
    CameraPose pose = CameraFraming::Frame(corners, glm::normalize(kViewFrom), kViewFill);
    camera->transform().SetPositionAndRotation(pose.position, pose.rotation);
    auto* mover = camera->AddComponent<CamMove>();
    mover->startpos = true;
    mover->grindPaintDis = -2.5f;  // behind the car: the can rests there when the finger leaves the part
    GameObject* cube = GameObject::Create("Cube", &camera->transform());
    cube->AddComponent<engine::BoxCollider>()->size = {30, 30, 0.2f};
    cube->SetActive(false);
    mover->cube = cube;
    GameObject::Create("StagePassEffect", &camera->transform())->SetActive(false);
    return camera;
}

// The stage object is the tool: it rests on the surface with its up along the normal, and its
// painter casts down that normal.
PaintV2* PaintDemo::BuildStage(engine::Transform* root, GameObject& part, const Color& colour) {
    GameObject* tool = GameObject::Create("Paint", root);
    // Switched off before any component is added, so the references below are in place before the
    // tool can become active. It is returned still off.
    tool->SetActive(false);
    tool->transform().SetPosition(LevelCar::ShownBounds(part).center);
    auto* painter = tool->AddComponent<engine::NearbyPainter>();
    painter->brush.size = kBrushSize;
    painter->brush.hardness = 0.7f;
    painter->brush.color = colour;
    painter->castLength = 0.3f;
    painter->SetEnabled(false);

    auto* paint = tool->AddComponent<PaintV2>();
    paint->target = &part;
    // Under the cleared layer the part shows as it is until the paint covers it.
    paint->paintMaterial = part.GetComponent<engine::MeshRenderer>()->sharedMaterial->Clone();
    paint->SpreyCanColor = Plain(Color(1), 0.6f);
    PaintLevelData record;
    record.meshObj = BuildCan(&tool->transform(), colour);
    // The nozzles are matched by exact name. Renaming one in BuildCan would leave its field here
    // unset.
    for (engine::Transform* child : record.meshObj->transform().children()) {
        if (child->gameObject()->name == "Nozzle") record.spreyDefault = child->gameObject();
        if (child->gameObject()->name == "Nozzle Pressed") record.spreyPress = child->gameObject();
    }
    // The band gets the very material held in SpreyCanColor, so recolouring that material
    // recolours the can. Find is not checked, so BuildCan must keep a direct child called "Band".
    record.meshObj->transform()
        .Find("Band")
        ->gameObject()
        ->GetComponent<engine::MeshRenderer>()
        ->sharedMaterial = paint->SpreyCanColor;
    GameObject* jet = GameObject::Create("Jet", &tool->transform());
    jet->transform().SetLocalPosition({0, 0.05f, 0});
    jet->transform().SetLocalEulerAngles({90, 0, 0});  // the cone's forward down the normal
    auto* spray = jet->AddComponent<engine::ParticleSystem>();
    spray->main.startLifetimeMin = 0.08f;
    spray->main.startLifetimeMax = 0.14f;
    spray->main.startSpeedMin = 0.4f;
    spray->main.startSpeedMax = 0.7f;
    spray->main.startSizeMin = 0.05f;
    spray->main.startSizeMax = 0.1f;
    spray->main.startColor = engine::MinMaxGradient(colour * Color(1, 1, 1, 0.5f), colour);
    spray->shape.angle = 30;
    spray->shape.radius = 0.01f;
    // No particles come out until something raises the rate.
    spray->emission.rateOverTime = 0;
    record.spreyEffect = spray;
    // Goes in last because `record` is a local value: fields set after this would not reach the
    // list.
    paint->paintLevelDatas = {record};
    return paint;
}

// A rattle can held from the lower right, its nozzle just off the spot it sprays.
GameObject* PaintDemo::BuildCan(engine::Transform* tool, const Color& paint) {
    GameObject* can = GameObject::Create("Rattle Can", tool);
    // Lifts the can's origin 0.07 off the tool along the surface normal. The tilt below turns
    // about that origin, which lies at the nozzle end, so the nozzle stays close to the sprayed
    // spot while the body swings aside.
    can->transform().SetLocalPosition({0, 0.07f, 0});
    can->transform().SetLocalEulerAngles({42, 0, -28});
    engine::Transform* t = &can->transform();
    auto steel = Plain(Color(0.82f, 0.83f, 0.85f, 1), 0.85f, 0.8f);
    auto cap = Plain(Color(0.96f, 0.96f, 0.95f, 1), 0.4f);
    using P = engine::PrimitiveType;
    // The pieces stack along the can's own y, from the nozzle at 0.05 up to the rim at 0.44, so
    // the can points its nozzle down at the surface.
    Solid(P::Cylinder, "Body", t, {0, 0.27f, 0}, {0.13f, 0.17f, 0.13f}, steel);
    // Slightly wider than the body (0.134 against 0.13) so that it shows around it. The material
    // is null only until BuildStage fills it in.
    Solid(P::Cylinder, "Band", t, {0, 0.27f, 0}, {0.134f, 0.1f, 0.134f}, nullptr);
    Solid(P::Sphere, "Shoulder", t, {0, 0.1f, 0}, {0.13f, 0.06f, 0.13f}, steel);
    Solid(P::Cylinder, "Rim", t, {0, 0.44f, 0}, {0.12f, 0.01f, 0.12f}, steel);
    Solid(P::Cylinder, "Nozzle", t, {0, 0.05f, 0}, {0.05f, 0.025f, 0.05f}, cap);
    // The pressed nozzle is shorter and sits 0.015 nearer the body, and wears the paint's colour.
    // Both nozzles are created here, and BuildStage records them separately.
    Solid(P::Cylinder, "Nozzle Pressed", t, {0, 0.065f, 0}, {0.05f, 0.018f, 0.05f}, Plain(paint, 0.5f));
    return can;
}

void PaintDemo::Start() {
    StartCoroutine(Sweep());
}

void PaintDemo::OnDisable() {
    // Lifts the finger if the demo is disabled in the middle of a sweep. Sweep clears pressed_
    // when it ends by itself, so the release is not sent twice.
    if (pressed_) engine::InputDriver::FingerUp(kFinger);
    pressed_ = false;
}

// Row after row over the part, as long as the stage runs.
engine::Routine PaintDemo::Sweep() {
    while (!paint->ready) co_await engine::NextFrame{};
    // The path is planned once, after the stage is ready, from the part, camera and finger offset
    // as they are at that moment. Later camera movement does not shift it.
    SweepPath::Options options;
    options.rowSpacing = kRowSpacing;
    options.speed = kSweepSpeed;
    options.margin = 20;
    options.fingerOffset = paint->fingerOffset;
    const std::vector<engine::Vector2> path =
        SweepPath::Over(*paint->target, *engine::Camera::main(), options);
    // An empty path has no front(), and its size of zero would break the modulo in the loop.
    if (path.empty()) co_return;
    engine::InputDriver::FingerDown(kFinger, path.front());
    pressed_ = true;
    // Wraps to the first point after the last without lifting the finger: three points go 0, 1, 2,
    // 0. The tool is checked before each move, so once it is inactive no further move is sent and
    // the finger is released.
    for (size_t i = 0; paint->gameObject()->activeInHierarchy(); i = (i + 1) % path.size()) {
        engine::InputDriver::FingerMove(kFinger, path[i]);
        co_await engine::NextFrame{};
    }
    engine::InputDriver::FingerUp(kFinger);
    pressed_ = false;
}

}  // namespace content
