#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "content/car/BakeWorkers.h"

namespace {

using content::BakeWorkers;

// Every item runs exactly once, also when items hand out work of their own (a car's parts baked
// side by side, each in bands), and ForEach returns only once all of it ran.
TEST(BakeWorkersTest, EveryItemRunsOnceEvenWhenItemsHandOutWork) {
    for (size_t outer : {0u, 1u, 3u, 40u}) {
        std::vector<std::atomic<int>> runs(outer * 16);
        BakeWorkers::ForEach(
            outer, [&](size_t i) { BakeWorkers::ForEach(16, [&](size_t j) { ++runs[i * 16 + j]; }); });
        for (size_t k = 0; k < runs.size(); ++k) ASSERT_EQ(runs[k].load(), 1) << outer << " item " << k;
    }
}

}  // namespace
