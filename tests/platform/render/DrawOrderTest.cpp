/*
 * Sorts hand-made draw items and reads the result back through their creation numbers, which serve
 * as labels here and as the tie-breaker in the sort.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawOrder.h"

namespace engine {
namespace {

TEST(DrawOrderTest, OpaqueFrontToBackThenTransparentBackToFront) {
    std::vector<DrawItem> items = {
        {nullptr, nullptr, 3000, 0, 2, 1},                           // near glass
        {nullptr, nullptr, 2000, 0, 9, 2},                           // far wall
        {nullptr, nullptr, DrawOrder::EffectiveQueue(-1), 0, 1, 3},  // near, shader's own queue
        {nullptr, nullptr, 3000, 0, 8, 4},                           // far glass
        {nullptr, nullptr, 2450, 0, 5, 5},                           // alpha-tested, after plain opaque
    };
    DrawOrder::Sort(items);
    std::vector<uint64_t> order;
    for (auto& i : items) order.push_back(i.creation);
    // The queue decides before distance: item 5 is nearer than item 2 but has the later queue.
    EXPECT_EQ(order, (std::vector<uint64_t>{3, 2, 5, 4, 1}));
}

TEST(DrawOrderTest, TiesKeepCreationOrder) {
    // Listed with 7 first, so merely keeping the input order would fail.
    std::vector<DrawItem> items = {{nullptr, nullptr, 3000, 0, 4, 7}, {nullptr, nullptr, 3000, 0, 4, 3}};
    DrawOrder::Sort(items);
    EXPECT_EQ(items[0].creation, 3u);
}

}  // namespace
}  // namespace engine
