#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/car/CarBodyShape.h"
#include "content/car/CarModelCatalog.h"

using namespace content;

namespace {

// Stations across one rounded end, from where it starts to curve in to the middle of the nose or
// tail, and heights up the side wall.
constexpr float kEndStart = 0.88f;
constexpr int kStations = 240;
constexpr float kWallVs[] = {CarBodyShape::kSide + 0.01f,    0.2f, 0.3f, 0.6f, 0.8f,
                             1 - CarBodyShape::kSide - 0.01f};

class CarBodyShapeTest : public ::testing::TestWithParam<int> {};

// Each end curves in smoothly to the middle, and its skin faces out along the way: lamps, grilles
// and bumpers lie on it by its normal, so a normal that points anywhere else lifts them off the car.
TEST_P(CarBodyShapeTest, BothEndsCloseInTheMiddleAndFaceOutwards) {
    CarBodyShape shape(CarModelCatalog::Get(GetParam()));
    for (bool front : {true, false}) {
        SCOPED_TRACE(front ? "front" : "rear");
        for (float v : kWallVs) {
            float previous = INFINITY;
            for (int i = 0; i <= kStations; ++i) {
                float along = kEndStart + (1 - kEndStart) * float(i) / kStations;
                float u = front ? along : 1 - along;
                engine::Vector3 p = shape.Lower(u, v), n = shape.LowerNormal(u, v);
                ASSERT_LE(std::abs(p.x), previous + 1e-5f) << "u " << u << " v " << v;
                previous = std::abs(p.x);
                ASSERT_GT(front ? n.z : -n.z, 0.3f) << "u " << u << " v " << v;
            }
            EXPECT_LT(previous, 1e-3f) << "v " << v << ": the end stays open";
        }
    }
}

// A given v keeps its height across the end but for the gentle fall of the nose seen from the side,
// so what is cut from the skin between two heights (grille, lamps, bumper tops) has straight edges
// up to the middle rather than a peak there.
TEST_P(CarBodyShapeTest, AHeightOnTheSideRunsSmoothlyAcrossTheEnds) {
    CarBodyShape shape(CarModelCatalog::Get(GetParam()));
    const int steps = 40;
    for (bool front : {true, false}) {
        float from = shape.EndU(0.6f, front);
        // Where a grille's lower and upper edges run.
        for (float height : {shape.bumperTop() + 0.05f, shape.Top(shape.LowerZ(from)) - 0.08f}) {
            float v = shape.LowerV(from, height);
            engine::Vector3 previous = shape.Lower(from, v);
            for (int i = 1; i <= steps; ++i) {
                float u = from + ((front ? 1 : 0) - from) * float(i) / steps;
                engine::Vector3 p = shape.Lower(u, v);
                float run = glm::length(engine::Vector2(p.x - previous.x, p.z - previous.z));
                // A corner radius closing in the middle made a peak as steep as it is wide.
                EXPECT_LE(std::abs(p.y - previous.y), 0.5f * run + 1e-4f)
                    << (front ? "front" : "rear") << " u " << u << " height " << height;
                previous = p;
            }
        }
    }
}

TEST(CarBodyShapeEndTest, EndUFindsTheShareOfTheWidth) {
    for (int model : {0, 7, 27, 49}) {
        CarBodyShape shape(CarModelCatalog::Get(model));
        for (bool front : {true, false})
            for (float share : {0.9f, 0.5f, 0.1f}) {
                float x = shape.Lower(shape.EndU(share, front), 0.25f).x;
                float wall = shape.LowerHalfWidth(shape.EndU(share, front));
                EXPECT_NEAR(wall, share * shape.model().width / 2, 0.01f)
                    << model << (front ? " front " : " rear ") << share;
                EXPECT_LE(x, wall + 1e-4f);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(AllModels, CarBodyShapeTest, ::testing::Range(0, CarModelCatalog::kModelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

}  // namespace
