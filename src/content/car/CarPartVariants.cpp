/*
 * Gives a built car its interchangeable looks: for each part type in kTypes it hangs a group of
 * child objects under the car, one object per design, with the stock design switched on. The car's
 * own parts are measured first, and the designs are laid out as coloured primitives in car space
 * against those boxes, so they follow the proportions of the car. Wheels take another path and get
 * generated rim meshes. The same design data feeds the scene objects and the shop pictures, and
 * the returned spots list names and pictures in the order in which the design objects were
 * created.
 */
#include "content/car/CarPartVariants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

#include "content/car/CarFittings.h"
#include "content/car/CarPartNames.h"
#include "content/car/StockPartSwap.h"
#include "content/hud/IconPainter.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Colour and surface choice for a piece or rim. It is also the key of the material map in Build,
// so pieces of one finish on one car share a material.
enum class Finish { Chrome, Black, Carbon, Gold, Red, Blue, Neon, Amber, White, Body, Rubber };

// One primitive of a design, placed in car space. P fills the fields by position, so their order
// here must match the initializer there.
struct Piece {
    PrimitiveType shape = PrimitiveType::Cube;
    Vector3 center{0};
    Vector3 size{0.1f};  // a cylinder: diameter, length along its axis (y before turning), diameter
    Vector3 euler{0};
    Finish finish = Finish::Black;
};

// One design in the shop. It is drawn from pieces, or from rims when rimSpokes is above zero; with
// neither it stands for the car's own part. The designs below fill it by position as name, pieces,
// replacesStock, so reordering these fields would break them.
struct Variant {
    std::string name = {};
    std::vector<Piece> pieces = {};
    // True when the design takes the place of the car's own part instead of being added to it.
    // StockParts knows objects to hide for the exhaust, spoiler and wheel types; for the others
    // the list comes back empty.
    bool replacesStock = false;
    int rimSpokes = 0;  // wheels: rims of their own instead of pieces
    Finish rimFinish = Finish::Chrome;
};

// A part's box in car space.
struct Box {
    // lo holds the smaller value on every axis. The car's front is towards +z, so hi.z is the
    // front face of a box and lo.z the rear one.
    Vector3 lo{0}, hi{0};
    Vector3 center() const { return (lo + hi) * 0.5f; }
    Vector3 size() const { return hi - lo; }
};

// Body is the one finish that depends on the car: it takes the car's paint. The pictures use these
// colours too, so a design looks the same in the shop as on the car.
Color BaseColor(Finish finish, const CarModel& model) {
    switch (finish) {
        case Finish::Chrome:
            return {0.86f, 0.88f, 0.9f, 1};
        case Finish::Black:
            return {0.07f, 0.07f, 0.08f, 1};
        case Finish::Carbon:
            return {0.16f, 0.17f, 0.19f, 1};
        case Finish::Gold:
            return {0.95f, 0.74f, 0.26f, 1};
        case Finish::Red:
            return {0.86f, 0.1f, 0.08f, 1};
        case Finish::Blue:
            return {0.12f, 0.38f, 0.95f, 1};
        case Finish::Neon:
            return {0.2f, 1, 0.55f, 1};
        case Finish::Amber:
            return {1, 0.6f, 0.08f, 1};
        case Finish::White:
            return {0.96f, 0.96f, 0.94f, 1};
        case Finish::Body:
            return model.paint;
        case Finish::Rubber:
            return {0.04f, 0.04f, 0.04f, 1};
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {1, 1, 1, 1};
}

// Makes a new material on each call. BuildPiece and BuildRims keep the result in a map by finish,
// which is what makes the pieces share it.
std::shared_ptr<engine::Material> MaterialOf(Finish finish, const CarModel& model) {
    auto material = std::make_shared<engine::Material>();
    material->name = "Variant finish";
    material->color = BaseColor(finish, model);
    switch (finish) {
        case Finish::Chrome:
        case Finish::Gold:
            // Fully metallic reads as dark grey under the studio's plain sky.
            material->metallic = 0.55f;
            material->smoothness = 0.9f;
            break;
        case Finish::Carbon:
            material->metallic = 0.3f;
            material->smoothness = 0.8f;
            break;
        case Finish::Red:
        case Finish::Blue:
            material->metallic = 0.6f;
            material->smoothness = 0.75f;
            break;
        case Finish::Neon:
        case Finish::Amber:
            // The glow follows the base colour: Neon's green of 1 gives an emission of 0.9.
            // Changing the colour in BaseColor therefore changes the glow as well.
            material->emission = material->color * 0.9f;
            material->smoothness = 0.6f;
            break;
        case Finish::Body:
            material->smoothness = 0.7f;
            break;
        // Black, White and Rubber land here and keep the metallic value a new Material starts
        // with.
        default:
            material->smoothness = 0.3f;
            break;
    }
    return material;
}

// Meshes are made on first use and kept until the program ends, shared between cars. Size
// therefore belongs in the object's scale; changing the mesh itself would change every piece of
// that shape.
std::shared_ptr<engine::Mesh> SharedMesh(PrimitiveType shape) {
    static std::map<PrimitiveType, std::shared_ptr<engine::Mesh>> meshes;
    auto& mesh = meshes[shape];
    if (!mesh) mesh = engine::Primitives::Create(shape);
    return mesh;
}

// Shifts the mesh's bounds by the part's local position to get a box in car space. Rotation and
// scale are left out, so the box is exact for parts that sit under the car unrotated and unscaled.
// A missing part, mesh filter or mesh gives the fallback.
Box PartBox(GameObject* car, const char* name, Box fallback) {
    Transform* part = car->transform().Find(name);
    if (!part) return fallback;
    auto* filter = part->gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) return fallback;
    const engine::Bounds& b = filter->mesh->bounds();
    return {part->localPosition() + b.min(), part->localPosition() + b.max()};
}

// Takes the finish before the rotation, unlike Piece itself, so that unrotated pieces can leave
// the last argument out.
Piece P(PrimitiveType shape, Vector3 center, Vector3 size, Finish finish, Vector3 euler = Vector3(0)) {
    return {shape, center, size, euler, finish};
}

// Along the car (z) lying cylinders turn by 90 degrees about x; across it (x) about z.
constexpr Vector3 kAlongZ{90, 0, 0};
// The cylinder's own axis is y, so its length goes in size.y whichever way it is turned. A bar
// with size {0.05, 1, 0.05} and this turn lies 1 m across the car.
constexpr Vector3 kAlongX{0, 0, 90};
constexpr PrimitiveType kCube = PrimitiveType::Cube;
constexpr PrimitiveType kCylinder = PrimitiveType::Cylinder;
constexpr PrimitiveType kSphere = PrimitiveType::Sphere;

// Mirrors pieces to the other side of the car (x → −x).
void Mirrored(std::vector<Piece>& pieces) {
    // The count is taken before the loop because the loop appends to the same vector; testing
    // against the growing size would never end.
    size_t n = pieces.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: push_back may move the vector's storage while the piece is
        // still needed.
        Piece p = pieces[i];
        p.center.x = -p.center.x;
        // A reflection in x reverses turns about y and z and leaves turns about x alone. A fin at
        // x 0.8 tilted by -18 about z becomes one at x -0.8 tilted by 18.
        p.euler.y = -p.euler.y;
        p.euler.z = -p.euler.z;
        pieces.push_back(p);
    }
}

// Turns the measured car into design lists and marker spots. The constructor reads the parts'
// boxes once, and the methods then work from those boxes and the model without touching the scene.
// It keeps a reference to the model, which must outlive it.
class VariantDesigns {
  public:
    VariantDesigns(GameObject* car, const CarModel& model) : model_(model) {
        // Half the length and half the width, with the car centred on the origin. For a car 1.8
        // wide w is 0.9, and the exhaust's fallback box runs from x -0.54 to -0.44.
        float half = model.length * 0.5f, w = model.width * 0.5f;
        exhaust_ = PartBox(car, CarPartNames::kExhaust,
                           {{-w * 0.6f, 0.2f, -half - 0.05f}, {-w * 0.6f + 0.1f, 0.3f, -half + 0.3f}});
        front_ = PartBox(car, CarPartNames::kFrontBumper, {{-w, 0.2f, half - 0.3f}, {w, 0.55f, half}});
        rear_ = PartBox(car, CarPartNames::kRearBumper, {{-w, 0.2f, -half}, {w, 0.55f, -half + 0.3f}});
        // Only this one skirt is measured; SideSkirts designs for the +x side and mirrors the
        // pieces to the other.
        skirt_ = PartBox(car, CarPartNames::kSkirtR, {{w - 0.05f, 0.15f, -1}, {w, 0.3f, 1}});
        hood_ =
            PartBox(car, CarPartNames::kHood, {{-w * 0.8f, 0.8f, half - 1}, {w * 0.8f, 0.95f, half - 0.1f}});
        trunk_ =
            PartBox(car, CarPartNames::kTrunk, {{-w * 0.8f, 0.8f, -half}, {w * 0.8f, 0.95f, -half + 0.5f}});
        // Walks in from both ends of the car to the edges of the roof. With length 4.4, hood 1.1
        // and windshield run 0.6 the roof starts at z 0.5; with deck 0.6 and rear window run 0.5
        // it ends at -1.1. That puts roofZ_ at -0.3 and roofSpan_ at 1.6.
        float roofFront = half - model.hoodLength - model.windshieldRun;
        float roofBack = -half + model.deckLength + model.rearWindowRun;
        roofZ_ = (roofFront + roofBack) * 0.5f;
        // The floor keeps the span positive even when the hood, deck and windows leave no room for
        // a roof.
        roofSpan_ = std::max(0.4f, roofFront - roofBack);
    }

    // Each list handled here begins with a "Stock" entry without pieces, and Build relies on that
    // by switching on index 0. A type without a case gets an empty list, hence a group with no
    // designs in it.
    std::vector<Variant> For(type_ModifiedData type) const {
        switch (type) {
            case type_ModifiedData::exhaust:
                return Exhausts();
            case type_ModifiedData::frontBumper:
                return FrontBumpers();
            case type_ModifiedData::rearBumper:
                return RearBumpers();
            case type_ModifiedData::sideBumper:
                return SideSkirts();
            case type_ModifiedData::hood:
                return Hoods();
            case type_ModifiedData::spoiler:
                return Spoilers();
            case type_ModifiedData::siren:
                return Sirens();
            case type_ModifiedData::wheel:
                return Wheels();
            default:
                return {};
        }
    }

    // Where the marker of a part type stands (just outside the part) and which way is out.
    std::pair<Vector3, Vector3> Spot(type_ModifiedData type) const {
        // Anchors are car-space points held off the measured box, and the second value is a unit
        // direction along one axis. The spoiler's marker sits above the trunk's rear edge but
        // points backwards, not up.
        switch (type) {
            case type_ModifiedData::exhaust:
                return {{exhaust_.center().x, exhaust_.center().y, exhaust_.lo.z - 0.15f}, {0, 0, -1}};
            case type_ModifiedData::frontBumper:
                return {{0, front_.center().y, front_.hi.z + 0.15f}, {0, 0, 1}};
            case type_ModifiedData::rearBumper:
                return {{0, rear_.center().y, rear_.lo.z - 0.15f}, {0, 0, -1}};
            case type_ModifiedData::sideBumper:
                return {{skirt_.hi.x + 0.15f, skirt_.center().y, 0}, {1, 0, 0}};
            case type_ModifiedData::hood:
                return {{0, hood_.hi.y + 0.12f, hood_.center().z}, {0, 1, 0}};
            case type_ModifiedData::spoiler:
                return {{0, trunk_.hi.y + 0.25f, trunk_.lo.z + 0.1f}, {0, 0, -1}};
            case type_ModifiedData::siren:
                return {{0, model_.roofHeight + 0.3f, roofZ_}, {0, 1, 0}};
            // Beside a front wheel on the +x side, at the height of its centre. With length 4.4
            // and a front overhang of 0.8 the marker's z is 1.4.
            case type_ModifiedData::wheel:
                return {{model_.width * 0.5f + 0.15f, model_.wheelRadius,
                         model_.length * 0.5f - model_.frontOverhang},
                        {1, 0, 0}};
            default:
                return {{0, 1, 0}, {0, 1, 0}};
        }
    }

  private:
    // The designs here replace the car's own exhaust, apart from the stock entry, so they are
    // built around the place where that exhaust ends.
    std::vector<Variant> Exhausts() const {
        // The centre of a new pipe, 0.08 inside the old rear end. A tube 0.3 long reaches 0.15
        // each way from it, so it sticks out 0.07 behind the old end and runs 0.23 forward of it.
        Vector3 tip{exhaust_.center().x, exhaust_.center().y, exhaust_.lo.z + 0.08f};
        // Half the width of the old exhaust, at least 0.03 so that a very thin one still gives
        // visible pipes. The designs scale from it.
        float r = std::max(0.03f, exhaust_.size().x * 0.5f);
        auto tube = [&](Vector3 at, float diameter, float length, Finish f) {
            return P(kCylinder, at, {diameter, length, diameter}, f, kAlongZ);
        };
        // With r at 0.05 the pipes are 0.09 thick and stand 0.06 either side of the middle, which
        // leaves a gap of 0.03 between them.
        Variant twin{"Twin",
                     {tube(tip + Vector3(-r * 1.2f, 0, 0), r * 1.8f, 0.3f, Finish::Chrome),
                      tube(tip + Vector3(r * 1.2f, 0, 0), r * 1.8f, 0.3f, Finish::Chrome)},
                     true};
        // Size applies before the turn, so the third number ends up as the height: this pipe is
        // 4.2 r wide and 2.2 r high.
        Variant oval{"Oval", {P(kCylinder, tip, {r * 4.2f, 0.28f, r * 2.2f}, Finish::Black, kAlongZ)}, true};
        Variant quad{"Quad", {}, true};
        for (float dx : {-1.0f, 1.0f})
            for (float dy : {-1.0f, 1.0f})
                quad.pieces.push_back(
                    tube(tip + Vector3(dx * r * 1.1f, dy * r * 0.9f, 0), r * 1.5f, 0.26f, Finish::Chrome));
        // The upright pipe is 0.9 long and centred 0.45 above the tip, so it starts at the tip's
        // height. The cap spans 0.89 to 0.95 and overlaps the pipe's top by 0.01, leaving no slit.
        Variant stack{
            "Stack",
            {tube(tip, r * 1.6f, 0.2f, Finish::Chrome),
             P(kCylinder, tip + Vector3(0, 0.45f, 0.05f), {r * 1.6f, 0.9f, r * 1.6f}, Finish::Chrome),
             P(kCylinder, tip + Vector3(0, 0.92f, 0.05f), {r * 2.4f, 0.06f, r * 2.4f}, Finish::Black)},
            true};
        // The blue tube ends 0.18 behind the tip, and the gold ring runs from 0.165 to 0.215
        // behind it, so the ring grips the end and stands slightly past it.
        Variant burnt{"Titanium",
                      {tube(tip, r * 2.8f, 0.36f, Finish::Blue),
                       tube(tip + Vector3(0, 0, -0.19f), r * 3.2f, 0.05f, Finish::Gold)},
                      true};
        Variant side{"Side pipes", {}, true};
        for (float s : {-1.0f, 1.0f})
            side.pieces.push_back(P(kCylinder, tip + Vector3(s * r * 2.2f, -r * 0.3f, 0.05f),
                                    {r * 1.4f, 0.4f, r * 1.4f}, Finish::Red, {90, s * 25, 0}));
        return {{"Stock"}, twin, oval, quad, stack, burnt, side};
    }

    // These are add-ons: replacesStock stays false and the car's own bumper remains visible behind
    // them.
    std::vector<Variant> FrontBumpers() const {
        Box f = front_;
        // w is the bumper's full width here, and z its foremost face: adding to z moves a piece
        // out in front of the car.
        float w = f.size().x, z = f.hi.z, h = f.size().y;
        Variant lip{"Lip",
                    {P(kCube, {0, f.lo.y + 0.02f, z - 0.02f}, {w * 0.94f, 0.04f, 0.22f}, Finish::Black)}};
        // The uprights start at the bumper's lower edge and end 0.3 above its upper edge. They
        // stand at 0.28 w, just inside the crossbars, which reach 0.3 w to either side.
        Variant bull{"Bull bar", {}};
        for (float s : {-1.0f, 1.0f})
            bull.pieces.push_back(P(kCylinder, {s * w * 0.28f, f.lo.y + (h + 0.3f) * 0.5f, z + 0.1f},
                                    {0.05f, h + 0.3f, 0.05f}, Finish::Chrome));
        bull.pieces.push_back(
            P(kCylinder, {0, f.hi.y + 0.14f, z + 0.1f}, {0.05f, w * 0.6f, 0.05f}, Finish::Chrome, kAlongX));
        bull.pieces.push_back(
            P(kCylinder, {0, f.center().y, z + 0.1f}, {0.05f, w * 0.6f, 0.05f}, Finish::Chrome, kAlongX));
        Variant canards{"Canards",
                        {P(kCube, {0, f.lo.y + 0.02f, z - 0.01f}, {w * 0.9f, 0.03f, 0.16f}, Finish::Carbon)}};
        canards.pieces.push_back(P(kCube, {w * 0.44f, f.center().y, z - 0.06f}, {0.18f, 0.025f, 0.14f},
                                   Finish::Carbon, {0, 0, -18}));
        canards.pieces.push_back(P(kCube, {w * 0.44f, f.center().y - 0.08f, z - 0.06f},
                                   {0.14f, 0.025f, 0.12f}, Finish::Carbon, {0, 0, -18}));
        // Three pieces become six: lip, two fins, then their mirror images in the same order. The
        // lip lies on the centre line, so its image at index 3 falls on top of it and is dropped.
        // Adding a piece above moves that index.
        Mirrored(canards.pieces);
        canards.pieces.erase(canards.pieces.begin() + 3);  // the lip once
        Variant rally{"Rally lights",
                      {P(kCube, {0, f.hi.y + 0.06f, z + 0.05f}, {w * 0.7f, 0.05f, 0.05f}, Finish::Black)}};
        // Subtracting 1.5 centres four lamps on the car: they stand at -0.3, -0.1, 0.1 and 0.3 of
        // the bumper's width.
        for (int i = 0; i < 4; ++i)
            rally.pieces.push_back(P(kSphere, {(float(i) - 1.5f) * w * 0.2f, f.hi.y + 0.1f, z + 0.09f},
                                     {0.16f, 0.16f, 0.06f}, Finish::Amber));
        Variant push{"Push bar",
                     {P(kCube, {0, f.center().y, z + 0.1f}, {w * 0.8f, h * 0.55f, 0.08f}, Finish::Black),
                      P(kCube, {0, f.center().y, z + 0.15f}, {w * 0.5f, h * 0.3f, 0.03f}, Finish::Rubber)}};
        Variant gold{"Gold splitter",
                     {P(kCube, {0, f.lo.y + 0.015f, z + 0.02f}, {w * 1.02f, 0.03f, 0.3f}, Finish::Gold),
                      P(kCube, {w * 0.5f, f.lo.y + 0.08f, z - 0.02f}, {0.02f, 0.14f, 0.26f}, Finish::Gold),
                      P(kCube, {-w * 0.5f, f.lo.y + 0.08f, z - 0.02f}, {0.02f, 0.14f, 0.26f}, Finish::Gold)}};
        return {{"Stock"}, lip, bull, canards, rally, push, gold};
    }

    std::vector<Variant> RearBumpers() const {
        Box r = rear_;
        // z is the rearmost face, so here subtracting from z moves a piece outwards, the reverse
        // of the front bumper.
        float w = r.size().x, z = r.lo.z, y = r.lo.y;
        Variant diffuser{"Diffuser", {}};
        // Five blades at -0.28 to 0.28 of the width, inside the tray added below them, which
        // reaches 0.35 either way.
        for (int i = 0; i < 5; ++i)
            diffuser.pieces.push_back(P(kCube, {(float(i) - 2) * w * 0.14f, y + 0.05f, z + 0.04f},
                                        {0.02f, 0.14f, 0.26f}, Finish::Carbon));
        diffuser.pieces.push_back(
            P(kCube, {0, y - 0.01f, z + 0.06f}, {w * 0.7f, 0.02f, 0.3f}, Finish::Carbon));
        Variant hitch{"Tow hitch",
                      {P(kCube, {0, y + 0.02f, z - 0.1f}, {0.08f, 0.06f, 0.26f}, Finish::Black),
                       P(kSphere, {0, y + 0.09f, z - 0.2f}, {0.09f, 0.09f, 0.09f}, Finish::Chrome)}};
        Variant step{
            "Step bar",
            {P(kCylinder, {0, y + 0.02f, z - 0.12f}, {0.06f, w * 0.8f, 0.06f}, Finish::Chrome, kAlongX),
             P(kCube, {w * 0.3f, y + 0.04f, z - 0.05f}, {0.05f, 0.05f, 0.16f}, Finish::Black),
             P(kCube, {-w * 0.3f, y + 0.04f, z - 0.05f}, {0.05f, 0.05f, 0.16f}, Finish::Black)}};
        Variant race{"Race light",
                     {P(kCube, {0, y + 0.02f, z + 0.02f}, {w * 0.85f, 0.1f, 0.2f}, Finish::Black),
                      P(kCube, {0, y + 0.05f, z - 0.09f}, {0.16f, 0.08f, 0.03f}, Finish::Red)}};
        race.pieces.back().finish = Finish::Red;
        Variant fins{"Shark fins", {}};
        for (int i = 0; i < 3; ++i)
            fins.pieces.push_back(P(kCube, {(float(i) - 1) * w * 0.3f, y + 0.12f, z - 0.02f},
                                    {0.03f, 0.28f, 0.2f}, Finish::Carbon, {-12, 0, 0}));
        fins.pieces.push_back(P(kCube, {0, y - 0.01f, z + 0.05f}, {w * 0.95f, 0.03f, 0.26f}, Finish::Black));
        // The drum fills 0.07 to 0.25 behind the bumper's rear face. The disc starts at 0.245 and
        // ends at 0.275, so it is joined to the drum and shows in front of its flat side.
        Variant spare{
            "Spare wheel",
            {P(kCylinder, {0, r.hi.y + 0.1f, z - 0.16f},
               {model_.wheelRadius * 1.7f, 0.18f, model_.wheelRadius * 1.7f}, Finish::Rubber, kAlongZ),
             P(kCylinder, {0, r.hi.y + 0.1f, z - 0.26f},
               {model_.wheelRadius * 1.0f, 0.03f, model_.wheelRadius * 1.0f}, Finish::Chrome, kAlongZ)}};
        return {{"Stock"}, diffuser, hitch, step, race, fins, spare};
    }

    std::vector<Variant> SideSkirts() const {
        Box s = skirt_;
        // x is the outer face of the measured skirt. The length is at least 0.6, so a short or
        // flat box still gives usable pieces.
        float x = s.hi.x, y = s.lo.y, len = std::max(0.6f, s.size().z), zc = s.center().z;
        // Takes the design by value, so one written in place can be passed in, mirrored and
        // returned. The pieces lie off the centre line, so no image falls on its original.
        auto sides = [](Variant v) {
            Mirrored(v.pieces);
            return v;
        };
        Variant ext =
            sides({"Extensions", {P(kCube, {x + 0.01f, y - 0.02f, zc}, {0.06f, 0.06f, len}, Finish::Black)}});
        Variant steps = sides(
            {"Side steps",
             {P(kCylinder, {x + 0.1f, y + 0.02f, zc}, {0.06f, len * 0.9f, 0.06f}, Finish::Chrome, kAlongZ)}});
        Variant wings = sides(
            {"Winglets",
             {P(kCube, {x + 0.06f, y - 0.01f, zc}, {0.14f, 0.02f, len}, Finish::Carbon),
              P(kCube, {x + 0.12f, y + 0.03f, zc + len * 0.45f}, {0.02f, 0.1f, 0.12f}, Finish::Carbon)}});
        // Tucked 0.08 inside the skirt's outer face and 0.04 below its lower edge; the Neon finish
        // makes the strip emit its own colour.
        Variant glow =
            sides({"Underglow", {P(kCube, {x - 0.08f, y - 0.04f, zc}, {0.03f, 0.02f, len}, Finish::Neon)}});
        Variant boards =
            sides({"Running boards",
                   {P(kCube, {x + 0.1f, y, zc}, {0.22f, 0.04f, len * 0.95f}, Finish::Black),
                    P(kCube, {x + 0.21f, y + 0.025f, zc}, {0.02f, 0.02f, len * 0.95f}, Finish::Chrome)}});
        Variant blades{"Gold blades",
                       {P(kCube, {x + 0.04f, y - 0.01f, zc}, {0.08f, 0.02f, len}, Finish::Gold)}};
        for (int i = 0; i < 3; ++i)
            blades.pieces.push_back(P(kCube, {x + 0.07f, y + 0.04f, zc + (float(i) - 1) * len * 0.3f},
                                      {0.02f, 0.1f, 0.05f}, Finish::Gold));
        // Mirroring has to come after the loop: done earlier, the three uprights would exist on
        // the +x side alone.
        blades = sides(blades);
        return {{"Stock"}, ext, steps, wings, glow, boards, blades};
    }

    std::vector<Variant> Hoods() const {
        Box h = hood_;
        float w = h.size().x, top = h.hi.y, zc = h.center().z, len = h.size().z;
        // The hood falls towards the front: add-ons follow it.
        float pitch = glm::degrees(std::atan2(model_.noseDrop, std::max(0.3f, len)));
        // A drop of 0.12 over a hood 1.2 long gives about 5.7 degrees. The length counts as at
        // least 0.3 in that sum, so a very short box cannot produce an extreme angle.
        Vector3 tilt{pitch, 0, 0};
        // Three tenths of the hood's length forward of its rear edge, the end nearer the
        // windshield.
        float back = h.lo.z + len * 0.3f;
        Variant scoop{
            "Scoop",
            {P(kCube, {0, top + 0.02f, back}, {w * 0.36f, 0.12f, len * 0.35f}, Finish::Body, tilt),
             P(kCube, {0, top + 0.03f, back + len * 0.18f}, {w * 0.3f, 0.08f, 0.02f}, Finish::Black, tilt)}};
        Variant vents{
            "Vents",
            {P(kCube, {w * 0.22f, top - 0.005f, zc}, {w * 0.2f, 0.03f, len * 0.3f}, Finish::Black, tilt),
             P(kCube, {-w * 0.22f, top - 0.005f, zc}, {w * 0.2f, 0.03f, len * 0.3f}, Finish::Black, tilt)}};
        // Each stripe covers 0.05 w to 0.15 w on its side, leaving a gap of 0.1 w down the middle.
        Variant stripes{
            "Stripes",
            {P(kCube, {w * 0.1f, top - 0.01f, zc}, {w * 0.1f, 0.02f, len * 1.02f}, Finish::White, tilt),
             P(kCube, {-w * 0.1f, top - 0.01f, zc}, {w * 0.1f, 0.02f, len * 1.02f}, Finish::White, tilt)}};
        Variant bulge{"Power bulge",
                      {P(kSphere, {0, top - 0.02f, zc}, {w * 0.45f, 0.16f, len * 0.7f}, Finish::Body, tilt)}};
        // Left untilted so that it stands upright. The layers meet or overlap: the drum reaches
        // 0.18 above the top, the block spans 0.17 to 0.27 and the red plate 0.27 to 0.31.
        Variant blower{"Blower",
                       {P(kCylinder, {0, top + 0.08f, back}, {0.22f, 0.2f, 0.22f}, Finish::Chrome),
                        P(kCube, {0, top + 0.22f, back}, {0.3f, 0.1f, 0.26f}, Finish::Black),
                        P(kCube, {0, top + 0.29f, back}, {0.24f, 0.04f, 0.2f}, Finish::Red)}};
        Variant carbon{
            "Carbon",
            {P(kCube, {0, top - 0.012f, zc}, {w * 0.92f, 0.02f, len * 0.92f}, Finish::Carbon, tilt),
             P(kCylinder, {w * 0.38f, top + 0.01f, h.hi.z - 0.1f}, {0.05f, 0.04f, 0.05f}, Finish::Chrome),
             P(kCylinder, {-w * 0.38f, top + 0.01f, h.hi.z - 0.1f}, {0.05f, 0.04f, 0.05f}, Finish::Chrome)}};
        return {{"Stock"}, scoop, vents, stripes, bulge, blower, carbon};
    }

    std::vector<Variant> Spoilers() const {
        Box t = trunk_;
        // The width is at least 0.8 even over a narrow trunk. z lies 0.12 forward of the trunk's
        // rear edge and is the line on which the wings and their posts stand.
        float w = std::max(0.8f, t.size().x), top = t.hi.y, z = t.lo.z + 0.12f;
        // Builds a plank on two posts. Height is measured from the trunk's top to the plank's
        // centre, chord is the plank's depth, and plate is the height of the end plates, where 0
        // means none.
        auto wing = [&](const char* name, float height, float chord, Finish wingFinish, Finish postFinish,
                        float plate) {
            Variant v{name,
                      {P(kCube, {0, top + height, z}, {w * 0.95f, 0.03f, chord}, wingFinish, {-8, 0, 0})},
                      true};
            for (float s : {-1.0f, 1.0f}) {
                // Centred at half the height and as tall as the height, so a post reaches from the
                // trunk to the plank: at 0.28 its centre is 0.14 up.
                v.pieces.push_back(
                    P(kCube, {s * w * 0.3f, top + height * 0.5f, z}, {0.03f, height, 0.08f}, postFinish));
                if (plate > 0)
                    v.pieces.push_back(P(kCube, {s * w * 0.48f, top + height, z},
                                         {0.015f, plate, chord * 1.2f}, wingFinish));
            }
            return v;
        };
        Variant duck{
            "Ducktail",
            {P(kCube, {0, top + 0.03f, t.lo.z + 0.05f}, {w * 0.9f, 0.06f, 0.16f}, Finish::Body, {-18, 0, 0})},
            true};
        Variant gt = wing("GT wing", 0.28f, 0.26f, Finish::Carbon, Finish::Black, 0.14f);
        Variant swan = wing("Swan neck", 0.36f, 0.22f, Finish::Black, Finish::Chrome, 0);
        // Placed from the roof instead of the trunk. On a roof 1.6 long it stands 0.72 behind the
        // middle, 0.08 short of the rear edge.
        Variant roof{"Roof wing",
                     {P(kCube, {0, model_.roofHeight + 0.02f, roofZ_ - roofSpan_ * 0.45f},
                        {model_.width * 0.7f, 0.03f, 0.22f}, Finish::Red, {-10, 0, 0})},
                     true};
        Variant twin = wing("Double deck", 0.22f, 0.2f, Finish::Chrome, Finish::Black, 0.1f);
        twin.pieces.push_back(
            P(kCube, {0, top + 0.36f, z - 0.04f}, {w * 0.9f, 0.025f, 0.16f}, Finish::Black, {-12, 0, 0}));
        Variant gold = wing("Gold wing", 0.32f, 0.32f, Finish::Gold, Finish::Gold, 0.24f);
        return {{"Stock"}, duck, gt, swan, roof, twin, gold};
    }

    // Roof add-ons that hide nothing, so switching between them leaves the car's own objects
    // alone.
    std::vector<Variant> Sirens() const {
        // w is half the car's width here, unlike the full part widths in the bumper and hood
        // designs: a bar of w * 1.2 covers 0.6 of the car.
        float y = model_.roofHeight, z = roofZ_, w = model_.width * 0.5f;
        Variant beacon{"Beacon",
                       {P(kCylinder, {0, y + 0.03f, z}, {0.26f, 0.06f, 0.26f}, Finish::Black),
                        P(kSphere, {0, y + 0.16f, z}, {0.24f, 0.28f, 0.24f}, Finish::Red)}};
        beacon.pieces.back().finish = Finish::Red;
        Variant police{"Police bar",
                       {P(kCube, {0, y + 0.03f, z}, {w * 1.2f, 0.06f, 0.2f}, Finish::Black),
                        P(kCube, {-w * 0.3f, y + 0.09f, z}, {w * 0.55f, 0.08f, 0.17f}, Finish::Red),
                        P(kCube, {w * 0.3f, y + 0.09f, z}, {w * 0.55f, 0.08f, 0.17f}, Finish::Blue),
                        P(kCube, {0, y + 0.09f, z}, {0.06f, 0.09f, 0.18f}, Finish::Chrome)}};
        police.pieces[1].finish = Finish::Red;
        Variant amber{"Amber bar",
                      {P(kCube, {0, y + 0.1f, z}, {w * 1.1f, 0.07f, 0.16f}, Finish::Amber),
                       P(kCube, {w * 0.45f, y + 0.04f, z}, {0.05f, 0.08f, 0.12f}, Finish::Black),
                       P(kCube, {-w * 0.45f, y + 0.04f, z}, {0.05f, 0.08f, 0.12f}, Finish::Black)}};
        Variant twin{"Twin beacons", {}};
        for (float s : {-1.0f, 1.0f}) {
            twin.pieces.push_back(
                P(kCylinder, {s * w * 0.5f, y + 0.03f, z}, {0.12f, 0.06f, 0.12f}, Finish::Chrome));
            twin.pieces.push_back(
                P(kSphere, {s * w * 0.5f, y + 0.12f, z}, {0.13f, 0.16f, 0.13f}, Finish::Blue));
        }
        for (Piece& p : twin.pieces)
            if (p.shape == kSphere) p.finish = Finish::Blue;
        Variant rack{
            "Light rack",
            {P(kCylinder, {0, y + 0.14f, z + 0.2f}, {0.04f, w * 1.4f, 0.04f}, Finish::Chrome, kAlongX),
             P(kCylinder, {w * 0.68f, y + 0.07f, z + 0.2f}, {0.04f, 0.14f, 0.04f}, Finish::Chrome),
             P(kCylinder, {-w * 0.68f, y + 0.07f, z + 0.2f}, {0.04f, 0.14f, 0.04f}, Finish::Chrome)}};
        // The turn points the flat faces of the lamps forwards and backwards. They stand at -0.6,
        // -0.2, 0.2 and 0.6 of w, within the bar's reach of 0.7.
        for (int i = 0; i < 4; ++i)
            rack.pieces.push_back(P(kCylinder, {(float(i) - 1.5f) * w * 0.4f, y + 0.2f, z + 0.24f},
                                    {0.13f, 0.06f, 0.13f}, Finish::White, kAlongZ));
        // Index 3 is the first lamp, after the bar and its two posts. The lamps end up in Neon,
        // not the White they were created with, so pieces put before them would shift this start.
        for (size_t i = 3; i < rack.pieces.size(); ++i) rack.pieces[i].finish = Finish::Neon;
        Variant tall{"Tall beacon",
                     {P(kCylinder, {0, y + 0.12f, z}, {0.08f, 0.24f, 0.08f}, Finish::Chrome),
                      P(kCylinder, {0, y + 0.3f, z}, {0.18f, 0.14f, 0.18f}, Finish::Amber),
                      P(kSphere, {0, y + 0.4f, z}, {0.18f, 0.1f, 0.18f}, Finish::Chrome)}};
        return {{"Stock"}, beacon, police, amber, twin, rack, tall};
    }

    // Wheel designs carry no pieces: the spoke count sends Build to BuildRims and PicturePixels to
    // its wheel drawing. They replace the stock rims.
    std::vector<Variant> Wheels() const {
        std::vector<Variant> v{{"Stock"}};
        const std::pair<const char*, int> rims[] = {{"Six spoke", 6}, {"Mesh", 10},     {"Tri blade", 3},
                                                    {"Turbine", 12},  {"Deep four", 4}, {"Eight star", 8}};
        const Finish finishes[] = {Finish::Chrome, Finish::Black,  Finish::Gold,
                                   Finish::Red,    Finish::Carbon, Finish::Blue};
        // The loop pairs the two arrays by index, so a new rim needs an entry in both and a higher
        // bound here.
        for (int i = 0; i < 6; ++i) {
            Variant rim{rims[i].first, {}, true};
            rim.rimSpokes = rims[i].second;
            rim.rimFinish = finishes[i];
            v.push_back(rim);
        }
        return v;
    }

    const CarModel& model_;
    Box exhaust_, front_, rear_, skirt_, hood_, trunk_;
    float roofZ_ = 0, roofSpan_ = 1;
};

// Used for the painter as well as for the size announced to the deferred texture, so the pixels
// painted later fit what was promised.
constexpr int kPictureSide = 128;

// The shop picture: the variant's pieces seen from the side that shows them best, in their finishes.
engine::Texture PicturePixels(type_ModifiedData type, const Variant& variant, const CarModel& model) {
    // Painter coordinates run from 0 to 1 across the picture, and later shapes cover earlier ones.
    IconPainter painter(kPictureSide);
    painter.Color({0.93f, 0.94f, 0.96f, 1}).Box({0.5f, 0.5f}, {0.96f, 0.96f}, 0.14f);
    // Tested before the empty list below, because rims have no pieces either and would otherwise
    // be drawn as the stock tick.
    if (variant.rimSpokes > 0) {
        painter.Color(BaseColor(Finish::Rubber, model)).Circle({0.5f, 0.5f}, 0.42f);
        painter.Color(BaseColor(variant.rimFinish, model)).Circle({0.5f, 0.5f}, 0.3f);
        painter.Color({0.1f, 0.1f, 0.12f, 1});
        for (int s = 0; s < variant.rimSpokes; ++s) {
            // The half step puts the first of six spokes at 30 degrees and the next at 90. Lines
            // run from radius 0.12 to 0.27, between the hub and the rim's edge at 0.3. Twelve
            // spokes are about 0.063 apart at the inner end, so counts above 8 take the thinner
            // line.
            float a = 6.2831853f * (float(s) + 0.5f) / float(variant.rimSpokes);
            painter.Line({0.5f + 0.12f * std::cos(a), 0.5f + 0.12f * std::sin(a)},
                         {0.5f + 0.27f * std::cos(a), 0.5f + 0.27f * std::sin(a)},
                         variant.rimSpokes > 8 ? 0.02f : 0.045f);
        }
        painter.Color(BaseColor(variant.rimFinish, model)).Circle({0.5f, 0.5f}, 0.08f);
        return std::move(*painter.texture());
    }
    if (variant.pieces.empty()) {
        // The car's own part: a plain tick in a ring.
        painter.Color({0.55f, 0.58f, 0.62f, 1}).Ring({0.5f, 0.5f}, 0.3f, 0.06f);
        painter.Line({0.36f, 0.5f}, {0.46f, 0.4f}, 0.06f).Line({0.46f, 0.4f}, {0.65f, 0.62f}, 0.06f);
        return std::move(*painter.texture());
    }
    // Front view (x, y) for the ends and the roof, side view (z, y) for the sides, top view for the hood.
    auto project = [type](const Vector3& p) -> Vector2 {
        // Negating z puts the car's rear on the right in the side view, so an exhaust's outlet
        // points right.
        switch (type) {
            case type_ModifiedData::exhaust:
            case type_ModifiedData::sideBumper:
                return {-p.z, p.y};
            case type_ModifiedData::hood:
                return {p.x, p.z};
            default:
                return {p.x, p.y};
        }
    };
    auto extent = [&](const Piece& piece) {
        // Half the size of the axis-aligned box around the turned piece: each rotated axis adds
        // its absolute share. A tube sized {0.1, 0.3, 0.1} and turned by 90 about x has halves
        // 0.05, 0.15, 0.05 before the turn and reaches 0.05, 0.05, 0.15 after it.
        glm::mat3 turn = glm::mat3_cast(engine::Quat::Euler(piece.euler));
        Vector3 size = piece.size;
        Vector3 half = size * 0.5f;
        Vector3 reach = glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
        Vector2 e = glm::abs(project(reach));
        // The axes picked for each type must match those in project, or the shapes would be sized
        // along one axis and placed along another. Absolute values are taken because an extent has
        // no direction.
        if (type == type_ModifiedData::exhaust || type == type_ModifiedData::sideBumper)
            e = {std::abs(reach.z), std::abs(reach.y)};
        else if (type == type_ModifiedData::hood)
            e = {std::abs(reach.x), std::abs(reach.z)};
        else
            e = {std::abs(reach.x), std::abs(reach.y)};
        return e;
    };
    // Starts inside out so that the first piece sets both corners. The list is known to hold at
    // least one piece here.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const Piece& piece : variant.pieces) {
        Vector2 c = project(piece.center), e = extent(piece);
        lo = glm::min(lo, c - e);
        hi = glm::max(hi, c + e);
    }
    // One scale for both axes keeps the proportions. The longer side fills 0.76 of the picture,
    // leaving 0.12 at either end: a design 0.5 across gets a scale of 1.52. The lower limit avoids
    // dividing by zero.
    float span = std::max(hi.x - lo.x, hi.y - lo.y);
    float scale = 0.76f / std::max(span, 1e-3f);
    Vector2 mid = (lo + hi) * 0.5f;
    for (const Piece& piece : variant.pieces) {
        Vector2 c = (project(piece.center) - mid) * scale + Vector2(0.5f);
        // Thin parts are widened to at least 0.012 each way, about 3 of the 128 pixels in total,
        // so that a narrow blade still shows.
        Vector2 e = glm::max(extent(piece) * scale, Vector2(0.012f));
        Color color = BaseColor(piece.finish, model);
        painter.Color(color);
        // The ellipse gets half extents and the box full sizes, hence the doubling. Cylinders are
        // drawn as boxes with almost fully rounded ends, whichever way they face.
        if (piece.shape == kSphere)
            painter.Ellipse(c, e);
        else
            painter.Box(c, e * 2.0f, std::min(e.x, e.y) * (piece.shape == kCylinder ? 0.9f : 0.2f));
    }
    return std::move(*painter.texture());
}

// Painted when first shown or read: a shop visited without a window never draws its pictures.
std::shared_ptr<engine::Sprite> Picture(type_ModifiedData type, const Variant& variant,
                                        const CarModel& model) {
    // The lambda holds copies of the design and the model: it may run long after Build has
    // returned, when the local list it was called with is gone.
    auto texture = engine::Texture::Deferred(
        kPictureSide, kPictureSide, [type, variant, model] { return PicturePixels(type, variant, model); });
    texture->name = variant.name;
    return engine::Sprite::Create(texture, variant.name);
}

// The map is shared by the whole Build call. Editing the material on one piece therefore recolours
// the other pieces of that finish on this car.
GameObject* BuildPiece(const Piece& piece, Transform* parent, const CarModel& model,
                       std::map<Finish, std::shared_ptr<engine::Material>>& materials) {
    GameObject* object = GameObject::Create("Piece", parent);
    object->transform().SetLocalPosition(piece.center);
    object->transform().SetLocalRotation(engine::Quat::Euler(piece.euler));
    Vector3 scale = piece.size;
    // A length of 0.3 becomes a scale of 0.15, which the mesh's length of 2 turns back into 0.3.
    if (piece.shape == kCylinder) scale.y *= 0.5f;  // the cylinder mesh is 2 long
    object->transform().SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>()->mesh = SharedMesh(piece.shape);
    // A reference to the map's slot: the first lookup creates it empty, and the next line fills it
    // for later pieces.
    auto& material = materials[piece.finish];
    if (!material) material = MaterialOf(piece.finish, model);
    object->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    return object;
}

// The car's own objects a replacing variant hides.
std::vector<engine::Ref<GameObject>> StockParts(GameObject* car, type_ModifiedData type) {
    // Parts the car lacks are skipped, so the list may be shorter than expected or empty. For
    // wheels it holds the rims and not the whole wheels, so the tyres are not in it.
    std::vector<engine::Ref<GameObject>> parts;
    auto add = [&](Transform* t) {
        if (t) parts.emplace_back(t->gameObject());
    };
    switch (type) {
        case type_ModifiedData::exhaust:
            add(car->transform().Find(CarPartNames::kExhaust));
            break;
        case type_ModifiedData::spoiler:
            add(car->transform().Find(CarPartNames::kSpoiler));
            break;
        case type_ModifiedData::wheel:
            for (const char* wheel : {CarPartNames::kWheelFL, CarPartNames::kWheelFR, CarPartNames::kWheelRL,
                                      CarPartNames::kWheelRR})
                if (Transform* w = car->transform().Find(wheel)) add(w->Find(CarPartNames::kRim));
            break;
        default:
            break;
    }
    return parts;
}

// Puts one rim at the place of each wheel found. The rims hang under the variant's object, not
// under the wheels, so that the variant can be switched as a whole; their pose is copied once,
// when they are built.
void BuildRims(const Variant& variant, GameObject* car, Transform* parent, const CarModel& model,
               std::map<Finish, std::shared_ptr<engine::Material>>& materials) {
    float rim = model.wheelRadius * model.rimShare;
    // Kept across cars and calls. The size comes from the model but the key holds only its number
    // and the spoke count, so models with the same number must agree on wheel radius, rim share
    // and tyre width.
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> meshes;
    auto key = std::make_pair(model.number, variant.rimSpokes);
    auto& mesh = meshes[key];
    // Slightly larger and wider than the model's own figures: a wheel radius of 0.32 with a rim
    // share of 0.65 gives 0.208, built as about 0.212.
    if (!mesh) mesh = CarFittings::Rim(rim * 1.02f, model.tyreWidth + 0.02f, variant.rimSpokes);
    auto& material = materials[variant.rimFinish];
    if (!material) material = MaterialOf(variant.rimFinish, model);
    for (const char* name :
         {CarPartNames::kWheelFL, CarPartNames::kWheelFR, CarPartNames::kWheelRL, CarPartNames::kWheelRR}) {
        Transform* wheel = car->transform().Find(name);
        if (!wheel) continue;
        GameObject* object = GameObject::Create(std::string("Rim ") + name, parent);
        object->transform().SetLocalPosition(wheel->localPosition());
        object->transform().SetLocalRotation(wheel->localRotation());
        object->AddComponent<engine::MeshFilter>()->mesh = mesh;
        object->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    }
}

std::string TypeLabel(type_ModifiedData type) {
    std::string name = ModifiedTypeName(static_cast<int>(type));
    return name;
}

}  // namespace

// Returns one spot per entry of kTypes, in that order, or nothing for a null car. Each call
// creates new groups under the car, so it belongs once in a car's construction, after the parts it
// measures exist.
std::vector<CarPartVariants::Spot> CarPartVariants::Build(GameObject* car, const CarModel& model,
                                                          bool pictures) {
    std::vector<Spot> spots;
    if (!car) return spots;
    VariantDesigns designs(car, model);
    // Lives for this call, so two cars do not share variant materials, and Body can differ with
    // each car's paint.
    std::map<Finish, std::shared_ptr<engine::Material>> materials;
    for (type_ModifiedData type : kTypes) {
        Spot spot;
        spot.type = type;
        GameObject* group = GameObject::Create("Variants " + TypeLabel(type), &car->transform());
        spot.variants = &group->transform();
        auto [anchor, outward] = designs.Spot(type);
        spot.anchor = anchor;
        spot.outward = outward;
        std::vector<Variant> variants = designs.For(type);
        for (size_t i = 0; i < variants.size(); ++i) {
            const Variant& variant = variants[i];
            GameObject* object = GameObject::Create(variant.name, spot.variants);
            if (variant.rimSpokes > 0) BuildRims(variant, car, &object->transform(), model, materials);
            for (const Piece& piece : variant.pieces)
                BuildPiece(piece, &object->transform(), model, materials);
            // The stock entries do not replace anything, so a design that gets this component is
            // never the one left switched on below.
            if (variant.replacesStock) object->AddComponent<StockPartSwap>()->stock = StockParts(car, type);
            // Leaves the stock design as the one active object of the group.
            object->SetActive(i == 0);
            spot.names.push_back(variant.name);
            // A null is stored when pictures are not wanted, which keeps this list the same length
            // as the names, with one index serving both.
            spot.pictures.push_back(pictures ? Picture(type, variant, model) : nullptr);
        }
        spots.push_back(std::move(spot));
    }
    return spots;
}

}  // namespace content
