/*
 * Turns a part's name into the points a cut follows. SeamOf holds the choice per panel kind, as a
 * straight segment in the panel's unit square; For walks it in even steps and has the layout place
 * each step on the skin. Parts asks the same SeamOf, so a new kind is added there alone.
 */
#include "content/car/CarCutLines.h"

#include "content/car/CarLayout.h"
#include "content/car/CarPlan.h"
#include "platform/VectorMath.h"

using engine::Vector3;

namespace content {
namespace {

struct Seam {
    CarPartKind kind;
    float a0, b0, a1, b1;  // from and to, in the panel's own unit square
};

// The lids are cut across near their hinge end; doors along their lower third (mirrored on the
// left, whose square runs the other way up).
std::optional<Seam> SeamOf(const PanelPlan& plan) {
    switch (plan.kind) {
        case CarPartKind::Hood:
            return Seam{plan.kind, 0.12f, 0.08f, 0.12f, 0.92f};
        case CarPartKind::Trunk:
            return Seam{plan.kind, 0.85f, 0.1f, 0.85f, 0.9f};
        case CarPartKind::Door: {
            // A trailing L marks a left door, whose seam sits at 1 - 0.3 = 0.7 because its square
            // is mirrored.
            const bool left = plan.name.size() > 1 && plan.name[plan.name.size() - 1] == 'L';
            const float b = left ? 0.7f : 0.3f;
            return Seam{plan.kind, 0.08f, b, 0.92f, b};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<CutLine> CarCutLines::For(const CarModel& model, const std::string& part) {
    const std::shared_ptr<const CarPlan> plans = CarPlan::For(model);
    const CarLayout& layout = plans->layout();
    for (const PanelPlan& plan : layout.panels()) {
        if (plan.name != part || plan.patches.empty()) continue;
        std::optional<Seam> seam = SeamOf(plan);
        if (!seam) return std::nullopt;
        const PanelPatch& patch = plan.patches.front();
        CutLine line;
        Vector3 normal(0);
        for (int i = 0; i < kPoints; ++i) {
            // Dividing by kPoints - 1 puts a point on both ends: with 7 points the hood's b runs
            // 0.08, 0.22 and so on to 0.92.
            float t = float(i) / float(kPoints - 1);
            float a = seam->a0 + (seam->a1 - seam->a0) * t;
            float b = seam->b0 + (seam->b1 - seam->b0) * t;
            line.points.push_back(layout.PatchPoint(patch, a, b, plan.offset + kLift));
            // Summing the normals and normalizing afterwards gives a curved panel one average
            // direction.
            normal += layout.PatchNormal(patch, a, b);
        }
        line.normal = engine::Vec3::Normalized(normal);
        return line;
    }
    return std::nullopt;
}

std::vector<std::string> CarCutLines::Parts(const CarModel& model) {
    std::vector<std::string> parts;
    for (const PanelPlan& plan : CarPlan::For(model)->layout().panels())
        if (SeamOf(plan)) parts.push_back(plan.name);
    return parts;
}

}  // namespace content
