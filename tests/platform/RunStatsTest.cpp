/*
 * Checks the quantile lookup of the run statistics against a table of unsorted, repeated and empty
 * sample sets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/RunStats.h"

namespace {

TEST(RunStatsTest, QuantileReadsTheSortedSamples) {
    struct Case {
        std::vector<double> samples;
        double q, expected;
    };
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; --i) v.push_back(i);  // unsorted on purpose
        return v;
    }();
    // The results fit index q * (n - 1), rounded, into the sorted samples: for hundred, 0.99 * 99
    // = 98.01 reads index 98, which holds 99.
    const Case cases[] = {
        {{}, 0.5, 0},         {{7}, 0.99, 7},      {{3, 1, 2}, 0.5, 2}, {{4, 1, 3, 2}, 0, 1},
        {{4, 1, 3, 2}, 1, 4}, {hundred, 0.99, 99}, {hundred, 0.5, 51},  {{5, 5, 1}, 0.5, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::RunStats::Quantile(c.samples, c.q), c.expected) << c.q;
}

}  // namespace
