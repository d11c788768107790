// One rendered frame of a garage-like scene: a stand-in car of ~20 parts, a 30-widget HUD and two
// particle emitters, at the default window size. Needs a display or SDL_VIDEODRIVER=offscreen.
// SCRAPYARD_SHOT=FILE also writes a PNG of the scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>

#include <epoxy/gl.h>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

using namespace engine;

namespace {

// A cube of edge 1 centred on the origin, so the scale given to Part is the finished size. Each
// face has its own four vertices, 24 in all, because the three faces meeting at a corner need
// different normals and texture coordinates there.
std::shared_ptr<Mesh> Box() {
    auto m = std::make_shared<Mesh>();
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // The in-plane axis must not be parallel to the normal, or the cross product would be zero
        // and the face would collapse into a line. Faces up and down therefore take x, the other
        // four take y.
        Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        Vector3 v = glm::cross(n, u);
        // Read before the face's corners are added, so it is the index of the first of them: the
        // third face starts at 8 and gets the triangles 8, 9, 10 and 8, 10, 11.
        uint32_t b = static_cast<uint32_t>(m->positions.size());
        for (Vector2 c : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
            m->positions.push_back((n + u * c.x + v * c.y) * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back((c + 1.0f) * 0.5f);
        }
        m->indices.insert(m->indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    m->MarkChanged();
    return m;
}

// Radius 0.5, length 1 along x, smooth sides: a wheel.
std::shared_ptr<Mesh> Wheel(int segments = 32) {
    auto m = std::make_shared<Mesh>();
    // One step more than there are segments: the last pair lies where the first does but has
    // texture coordinate 1 instead of 0. Sharing the first pair would squeeze the whole picture
    // backwards into the last segment. The count is also a divisor, so it must not be zero.
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * i / segments;
        Vector3 n{0, std::cos(a), std::sin(a)};
        for (float x : {-0.5f, 0.5f}) {
            m->positions.push_back(Vector3(x, 0, 0) + n * 0.5f);
            m->normals.push_back(n);
            m->uvs.push_back({float(i) / segments, x + 0.5f});
        }
    }
    for (uint32_t i = 0; i < uint32_t(segments); ++i) {
        // Every step added two vertices, the even index at x -0.5 and the odd one at 0.5. Segment
        // 3 starts at 6 and joins the pairs 6, 7 and 8, 9 with the triangles 6, 7, 9 and 6, 9, 8.
        uint32_t a = i * 2;
        m->indices.insert(m->indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    for (float x : {-0.5f, 0.5f}) {  // caps
        // The caps repeat the rim instead of using the side's vertices, whose normals point
        // outwards from the axis and would shade the edge as if it were rounded. With 32 segments
        // the side takes 66 vertices and each cap 34, so the centres are at 66 and 100.
        uint32_t c = static_cast<uint32_t>(m->positions.size());
        m->positions.push_back({x, 0, 0});
        // Doubling x turns the end's position, -0.5 or 0.5, into a unit normal along the axis.
        m->normals.push_back({x * 2, 0, 0});
        m->uvs.push_back({0.5f, 0.5f});
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * std::numbers::pi_v<float> * i / segments;
            m->positions.push_back({x, std::cos(a) * 0.5f, std::sin(a) * 0.5f});
            m->normals.push_back({x * 2, 0, 0});
            m->uvs.push_back({0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        // A fan around the centre. Its last triangle uses c + 32 and c + 33, and as the rim's end
        // repeats its start, the index needs no wrapping.
        for (uint32_t i = 0; i < uint32_t(segments); ++i)
            m->indices.insert(m->indices.end(), {c, c + 1 + i, c + 2 + i});
    }
    m->MarkChanged();
    return m;
}

// Each call makes a new material. Parts share one only when they are given the same pointer, as
// BuildCar does, so changing it afterwards changes all of them.
std::shared_ptr<Material> Paint(Color c, float smooth, float metal = 0) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->smoothness = smooth;
    m->metallic = metal;
    return m;
}

// Position, scale and angles are relative to the parent. Box and Wheel are one unit across in each
// direction, so the scale reads as the part's size. The mesh and material pointers are taken by
// value and moved on, which leaves the caller's own pointers usable for the next part.
GameObject* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> mat, Vector3 pos, Vector3 scale, Vector3 euler = Vector3(0)) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalScale(scale);
    go->transform().SetLocalEulerAngles(euler);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->sharedMaterial = std::move(mat);
    return go;
}

// Two meshes and five materials serve all 23 parts of the car, so the frame has many objects but
// little distinct data. The parts hang under one object and are placed in its space; turning that
// object by 35 degrees turns them together.
void BuildCar() {
    auto box = Box();
    auto wheel = Wheel();
    auto body = Paint({0.75f, 0.12f, 0.10f, 1}, 0.8f, 0.3f);
    auto glass = Paint({0.15f, 0.2f, 0.25f, 1}, 0.95f);
    auto rubber = Paint({0.08f, 0.08f, 0.09f, 1}, 0.2f);
    auto chrome = Paint({0.8f, 0.8f, 0.82f, 1}, 0.9f, 1);
    auto rust = Paint({0.45f, 0.25f, 0.12f, 1}, 0.1f);
    auto* car = GameObject::Create("Car");
    Transform* t = &car->transform();
    car->transform().SetEulerAngles({0, 35, 0});
    Part("Body", t, box, body, {0, 0.55f, 0}, {1.8f, 0.5f, 4.2f});
    Part("Cabin", t, box, body, {0, 1.05f, -0.3f}, {1.6f, 0.5f, 2.0f});
    Part("Windshield", t, box, glass, {0, 1.05f, 0.72f}, {1.5f, 0.42f, 0.06f}, {-25, 0, 0});
    Part("RearWindow", t, box, glass, {0, 1.05f, -1.32f}, {1.5f, 0.4f, 0.06f}, {25, 0, 0});
    Part("SideWindowL", t, box, glass, {-0.81f, 1.08f, -0.3f}, {0.04f, 0.34f, 1.7f});
    Part("SideWindowR", t, box, glass, {0.81f, 1.08f, -0.3f}, {0.04f, 0.34f, 1.7f});
    // The panel is centred at 0.82 and 0.06 thick, so it spans 0.79 to 0.85 and sinks slightly
    // into the body, whose top is at 0.8. No gap shows and no two faces lie in the same plane.
    auto* hood = Part("Hood", t, box, body, {0, 0.82f, 1.45f}, {1.7f, 0.06f, 1.2f});
    // The one outlined part, which brings the outline's drawing into the measured frame.
    hood->AddComponent<Outline>()->outlineWidth = 5;
    Part("Trunk", t, box, body, {0, 0.82f, -1.75f}, {1.7f, 0.06f, 0.7f});
    Part("DoorL", t, box, rust, {-0.91f, 0.6f, -0.1f}, {0.04f, 0.45f, 1.2f});
    Part("DoorR", t, box, body, {0.91f, 0.6f, -0.1f}, {0.04f, 0.45f, 1.2f});
    Part("BumperF", t, box, chrome, {0, 0.38f, 2.15f}, {1.85f, 0.18f, 0.15f});
    Part("BumperR", t, box, chrome, {0, 0.38f, -2.15f}, {1.85f, 0.18f, 0.15f});
    Part("MirrorL", t, box, body, {-1.0f, 0.95f, 0.55f}, {0.2f, 0.12f, 0.1f});
    Part("MirrorR", t, box, body, {1.0f, 0.95f, 0.55f}, {0.2f, 0.12f, 0.1f});
    // The wheel mesh is long in x, so a quarter turn about y lays the pipe along the car.
    Part("Exhaust", t, wheel, chrome, {0.5f, 0.3f, -2.2f}, {0.4f, 0.12f, 0.12f}, {0, 90, 0});
    for (int i = 0; i < 4; ++i) {
        // The parity of i picks the side and its half picks the axle: 1 is at x 0.85, z 1.35 and 2
        // is at x -0.85, z -1.35.
        float x = i % 2 ? 0.85f : -0.85f, z = i < 2 ? 1.35f : -1.35f;
        // A height of 0.72 is a radius of 0.36, the same as the centre's height, so the tyre just
        // touches the ground at 0.
        Part("Wheel", t, wheel, rubber, {x, 0.36f, z}, {0.28f, 0.72f, 0.72f});
        // Slightly further out and wider than the tyre: its outer end is at 0.867 + 0.15 = 1.017
        // against 0.85 + 0.14 = 0.99, so the hub stands out instead of being buried in the rubber.
        Part("Hub", t, wheel, chrome, {x * 1.02f, 0.36f, z}, {0.3f, 0.36f, 0.36f});
    }
    // Not a child of the car, so it keeps its own direction. Its centre is half its thickness
    // below zero, which puts the top at 0, under the tyres.
    Part("Floor", nullptr, box, Paint({0.42f, 0.42f, 0.44f, 1}, 0.3f), {0, -0.05f, 0}, {14, 0.1f, 14});
}

// At 100 particles a second living 0.6 to 1 second, each emitter levels off at about 80 alive. The
// longest life is one second, so Build must run at least that long before the number drawn is
// steady.
void BuildEmitters() {
    for (int i = 0; i < 2; ++i) {
        auto* go = GameObject::Create(i ? "Sparks" : "Spray");
        go->transform().SetPosition({i ? 1.4f : -1.2f, 1.2f, 1.0f});
        go->transform().SetEulerAngles({i ? -60.0f : 20.0f, i ? 0.0f : 120.0f, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 100;
        ps->main.startLifetimeMin = 0.6f;
        ps->main.startLifetimeMax = 1.0f;
        ps->main.startSpeedMin = 1.5f;
        ps->main.startSpeedMax = 2.5f;
        ps->main.startSizeMin = 0.08f;
        ps->main.startSizeMax = 0.16f;
        ps->main.gravityModifier = i ? 0.6f : 0.05f;
        ps->main.startColor = i ? MinMaxGradient({1, 0.6f, 0.1f, 1}, {1, 0.9f, 0.4f, 1})
                                : MinMaxGradient({0.2f, 0.5f, 1, 0.7f}, {0.4f, 0.7f, 1, 0.9f});
        // One emitter is additive and the other is not, so both ways of blending are in the frame.
        ps->additive = i == 1;
    }
}

// Both anchors are the same point, so the size is fixed and does not follow the parent's. The
// position is an offset from that point, which is why widgets anchored to the top edge have a
// negative y.
RectTransform* Widget(Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    auto* rt = GameObject::Create("Widget", parent)->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The text stretches over its parent, so the parent alone decides where the label is and how
// large. It is no raycast target, so a caption does not take the touches meant for the button
// beneath it.
Text* Label(Transform* parent, const char* s, int size, Color c) {
    auto* rt = GameObject::Create("Label", parent)->AddComponent<RectTransform>();
    rt->Stretch();
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

// 30 widgets: a top bar with a segmented progress bar, money, level texts and buttons.
void BuildHud() {
    // The count of 30 covers objects with an Image or a Text: the panel, 10 in the progress bar, 3
    // level texts, 2 for the money, 12 for the buttons, the ring and the hint. The bare rectangles
    // that only place a label are not in it.
    auto* canvas = GameObject::Create("HUD")->AddComponent<Canvas>();
    Transform* c = &canvas->transform();
    auto rounded = Sprite::RoundedRect(24);
    auto panel = Widget(c, {0.5f, 1}, {0, -110}, {1000, 150})->gameObject()->AddComponent<Image>();
    panel->sprite = rounded;
    panel->type = Image::Type::Sliced;
    panel->color = {0.1f, 0.12f, 0.16f, 0.75f};
    for (int i = 0; i < 5; ++i) {  // 10 widgets: segment frames and fills
        // Segments are 160 apart and 140 wide, centred at -320, -160, 0, 160 and 320, which leaves
        // gaps of 20.
        auto* seg =
            Widget(c, {0.5f, 1}, {-320.0f + i * 160, -110}, {140, 34})->gameObject()->AddComponent<Image>();
        seg->sprite = rounded;
        seg->type = Image::Type::Sliced;
        seg->color = {0.25f, 0.27f, 0.3f, 1};
        // 8 units smaller than its frame both ways, so a rim of 4 stays visible around the fill.
        auto* fill =
            Widget(&seg->transform(), {0.5f, 0.5f}, {0, 0}, {132, 26})->gameObject()->AddComponent<Image>();
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        // Two segments full, the third at 0.45 and the last two empty: a bar that has come 2.45
        // segments out of 5.
        fill->SetFillAmount(i < 2 ? 1.0f : i == 2 ? 0.45f : 0.0f);
        fill->color = {0.3f, 0.85f, 0.35f, 1};
    }
    Label(&Widget(c, {0, 1}, {80, -110}, {100, 80})->transform(), "7", 56, kWhite);
    Label(&Widget(c, {1, 1}, {-80, -110}, {100, 80})->transform(), "8", 56, kWhite);
    Label(&Widget(c, {0.5f, 1}, {0, -240}, {600, 80})->transform(), "LEVEL 7", 64, kWhite);
    auto* money = Widget(c, {1, 1}, {-200, -260}, {340, 90})->gameObject()->AddComponent<Image>();
    money->sprite = rounded;
    money->type = Image::Type::Sliced;
    money->color = {0.1f, 0.12f, 0.16f, 0.75f};
    Label(&money->transform(), "$12.480", 52, {1, 0.85f, 0.2f, 1});
    const char* captions[] = {"SKIP", "NEXT", "DRIVE", "SHOP"};
    for (int i = 0; i < 4; ++i) {  // 12 widgets: buttons with icons and captions
        auto* img =
            Widget(c, {0.5f, 0}, {-375.0f + i * 250, 170}, {220, 110})->gameObject()->AddComponent<Image>();
        img->sprite = rounded;
        img->type = Image::Type::Sliced;
        img->color = i == 2 ? Color(0.2f, 0.7f, 0.3f, 1) : Color(0.95f, 0.55f, 0.1f, 1);
        img->gameObject()->AddComponent<Button>();
        auto* icon =
            Widget(&img->transform(), {0.5f, 1}, {0, 10}, {46, 46})->gameObject()->AddComponent<Image>();
        // The circle's argument is half the widget's width, 23 for 46, as it is 70 for 140 in the
        // ring below.
        icon->sprite = Sprite::Circle(23);
        Label(&img->transform(), captions[i], 46, kWhite);
    }
    auto* ring = Widget(c, {0, 0}, {120, 400}, {140, 140})->gameObject()->AddComponent<Image>();
    ring->type = Image::Type::Filled;
    ring->sprite = Sprite::Circle(70);
    ring->SetFillAmount(0.7f);
    ring->color = {1, 1, 1, 0.85f};
    Label(&Widget(c, {0.5f, 0.5f}, {0, -420}, {900, 120})->transform(), "Hold to spray the door", 52, kWhite);
}

// Members are destroyed in reverse order, so the harness goes before the window its renderer was
// built on. The renderer pointer owns nothing: the engine holds the object, and the pointer is
// dangling once the harness is reset.
struct Scene {
    std::unique_ptr<Window> window;
    std::unique_ptr<Harness> harness;
    Renderer* renderer = nullptr;
};

// Returns null, with the reason in error, when no window can be opened, so callers must check
// before using the scene. The window comes first because the renderer needs it, and the harness
// comes before any game object is created.
std::unique_ptr<Scene> Build(std::string* error) {
    auto s = std::make_unique<Scene>();
    WindowOptions o;  // the default size
    o.vsync = false;
    s->window = Window::Open(o, error);
    if (!s->window) return nullptr;
    s->harness = std::make_unique<Harness>();
    auto r = std::make_unique<Renderer>(*s->window);
    // Taken before the move below, which leaves r empty.
    s->renderer = r.get();
    s->harness->engine().AddSystem(std::move(r));
    auto* cam = GameObject::Create("Main Camera");
    // Marks the camera as the main one, which BuildWithShell later asks for to move it.
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->fieldOfView = 50;
    cam->transform().SetPosition({6.8f, 4.4f, -8.6f});
    cam->transform().LookAt({0, 0.7f, 0});
    auto* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->intensity = 1.1f;
    sun->transform().SetEulerAngles({50, -30, 0});
    BuildCar();
    BuildEmitters();
    BuildHud();
    s->harness->Step(60);  // emitters fill up
    return s;
}

// finished: wait for the GPU (llvmpipe's threads under software GL) at the end of every frame; the
// offscreen driver's swap does not wait, so without it the figure is the main thread's alone.
void BM_RenderFrame(benchmark::State& state) {
    const bool finished = state.range(0) != 0;
    std::string error;
    // The library may call a benchmark several times while it settles on an iteration count, and
    // each call opens a window and builds the scene again, outside the timed loop.
    auto scene = Build(&error);
    if (!scene) {
        state.SkipWithError(("no window: " + error).c_str());
        // SkipWithError only records the failure and does not leave the function, so without this
        // return the code below would use a null scene.
        return;
    }
    if (const char* shot = std::getenv("SCRAPYARD_SHOT")) {
        // The capture is requested before the step that renders it and read after that step, all
        // ahead of the timed loop.
        scene->renderer->RequestCapture();
        scene->harness->Step();
        Screenshot::WritePng(scene->renderer->capture(), shot, &error);
    }
    glFinish();  // nothing queued before (an earlier run's frames) lands in the timed frames
    for (auto _ : state) {
        scene->harness->Step();
        if (finished) glFinish();
        scene->window->PumpEvents();
    }
    scene->harness.reset();
}
// Wall-clock time is reported because CPU time covers the main thread alone and would leave out
// its waits for the GPU or for a software renderer's threads.
BENCHMARK(BM_RenderFrame)->ArgName("finished")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A car-sized shell of ~12K triangles, closed around but open at both ends: drawn from both sides,
// or with its back faces left out.
std::shared_ptr<Mesh> Shell(bool backFacesHidden) {
    MeshBuilder b;
    b.AddSurface(
        [](float u, float v) {
            // v goes around an ellipse and u along the length. v 0 is the side at x 0.9, y 0.7 and
            // v 0.25 is the top at y 1.2; u from 0 to 1 runs from z -2.2 to 2.2. v 1 meets v 0
            // again, while nothing covers the two ends.
            const float a = 2 * std::numbers::pi_v<float> * v;
            return Vector3(0.9f * std::cos(a), 0.7f + 0.5f * std::sin(a), 4.4f * (u - 0.5f));
        },
        64, 96);
    auto mesh = b.Build("Shell");
    // The flag belongs to the mesh, and every call builds a new one, so one run's setting does not
    // reach another's.
    mesh->backFacesHidden = backFacesHidden;
    return mesh;
}

// The stand-in scene with the shell over the car, seen from close by, as a tool's view is.
std::unique_ptr<Scene> BuildWithShell(bool backFacesHidden, std::shared_ptr<Texture> picture,
                                      std::string* error) {
    auto scene = Build(error);
    if (!scene) return nullptr;
    auto paint = Paint({0.75f, 0.12f, 0.10f, 1}, 0.8f, 0.3f);
    // A null picture, as BM_RenderShell passes, leaves the shell in its plain colour. A caller
    // that keeps its own pointer can go on painting the texture the material shows.
    paint->mainTexture = std::move(picture);
    // Has no parent, so it repeats the car's turn of 35 degrees to line up with it.
    Part("Shell", nullptr, Shell(backFacesHidden), paint, {0, 0, 0}, Vector3(1), {0, 35, 0});
    Transform& eye = Camera::main()->transform();
    // Brings the eye from about 11.6 units from its target to about 4.7, so the shell covers much
    // more of the picture and the cost of filling pixels weighs more.
    eye.SetPosition({2.6f, 2.2f, -3.6f});
    eye.LookAt({0, 0.6f, 0});
    // The shell's first frame is drawn and finished here, so preparing its mesh is not charged to
    // the caller's timed frames.
    scene->harness->Step();
    glFinish();
    return scene;
}

// Both runs draw the same scene, so the difference between them is what the shell's back faces
// cost.
void BM_RenderShell(benchmark::State& state) {
    std::string error;
    auto scene = BuildWithShell(state.range(0) != 0, nullptr, &error);
    if (!scene) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        scene->harness->Step();
        // Waits for the frame's drawing inside the timed loop. Without it, pixel work still queued
        // would be missing from the frame that caused it.
        glFinish();
        scene->window->PumpEvents();
    }
    scene->harness.reset();
}
BENCHMARK(BM_RenderShell)
    ->ArgName("backFacesHidden")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The shell's small texture repainted in parts every frame, as a tool's paint layer is. Frames are
// not finished: a frame that had to wait for the ones still queued shows here.
void BM_RenderFrameRepaintingATexture(benchmark::State& state) {
    std::string error;
    auto picture = std::make_shared<Texture>(148, 148, Color(1));
    auto scene = BuildWithShell(false, picture, &error);
    if (!scene) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    int stroke = 0;
    for (auto _ : state) {
        // One row per frame, starting over after 148 frames: frame 147 paints row 147 and frame
        // 148 paints row 0 again. Every frame thus draws with a texture changed since the last
        // one.
        const int y = stroke++ % 148;
        for (int x = 0; x < 148; ++x) picture->SetPixel(x, y, Color(1, 0.6f, 0.1f, 1));
        scene->harness->Step();
        scene->window->PumpEvents();
    }
    // Placed after the loop so that it is not timed; it lets the queued frames finish before the
    // harness is taken down.
    glFinish();
    scene->harness.reset();
}
// A frame held up by queued ones spends that time idle, which shows in wall-clock time but not in
// CPU time.
BENCHMARK(BM_RenderFrameRepaintingATexture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
