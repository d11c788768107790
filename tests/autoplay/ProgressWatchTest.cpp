#include <gtest/gtest.h>

#include "autoplay/ProgressWatch.h"

namespace {

using autoplay::ProgressWatch;

TEST(ProgressWatchTest, GoingRoundInCirclesIsNoProgressUntilTheNextMilestone) {
    ProgressWatch watch(120);
    double now = 0;
    // Ten seconds of play (a new state every look), then two scenes that keep sending the player
    // to each other, states 1 and 2, both seen during the play.
    for (; now < 10; now += 0.5) watch.Note(static_cast<size_t>(now * 2), now);
    for (int bounce = 0; now < 119.5; now += 0.5, ++bounce) watch.Note(1 + bounce % 2, now);
    EXPECT_FALSE(watch.Stuck(now));
    now = 129.5;
    watch.Note(1, now);
    EXPECT_TRUE(watch.Stuck(now));
    EXPECT_DOUBLE_EQ(watch.StillFor(now), 129.5 - 9.5);

    // After a car is sold the same screens are progress again.
    watch.Milestone(now);
    watch.Note(1, now);
    EXPECT_FALSE(watch.Stuck(now));
    watch.Note(7, now + 119);
    EXPECT_FALSE(watch.Stuck(now + 200)) << "a new state at +119 s";
    EXPECT_TRUE(watch.Stuck(now + 239));
}

// A level played over and over without a sale shows new bar fills and coverage every time.
TEST(ProgressWatchTest, NewStatesWithoutAMilestoneForTooLongAreStuckToo) {
    ProgressWatch watch(120, 900);
    double now = 0;
    for (; now < 899; now += 0.5) watch.Note(static_cast<size_t>(now * 2), now);
    EXPECT_FALSE(watch.Stuck(now));
    now += 1;
    watch.Note(1'000'000, now);
    EXPECT_TRUE(watch.Stuck(now));
    watch.Milestone(now);
    EXPECT_FALSE(watch.Stuck(now + 1));
}

}  // namespace
