#include <gtest/gtest.h>

#include "platform/Event.h"

using namespace engine;

TEST(EventTest, RaisingReadsTheHandlerListAtThatMoment) {
    Event<int> e;
    e.Invoke(1);  // nobody listens: nothing happens
    int a = 0, b = 0;
    int owner = 0;
    e.Add(&owner, [&](int v) {
        a += v;
        e.Add([&](int w) { b += w; });  // joins from the next raise on
        e.Remove(&owner);               // still runs to the end of this raise
    });
    e.Invoke(5);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
    e.Invoke(2);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2);
}
