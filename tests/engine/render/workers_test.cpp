/*
 * Checks the two ways to give Workers something to do: forEach, which blocks until its numbered
 * parts are done, and post, which hands over a single job. Both must also work with no threads at
 * all.
 */
#include "engine/render/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <vector>

namespace engine {
namespace {

TEST(WorkersTest, ForEachRunsEveryPartOnceAndReturnsWhenAllAreDone) {
    for (const int threads : {0, 1, 3}) {
        Workers workers(threads);
        for (const int parts : {1, 2, 7, 64}) {
            // Sized once and never grown, since atomics cannot be moved. Each part has its own
            // counter, so a part run twice cannot hide one left out.
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
            workers.forEach(parts, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
            for (int i = 0; i < parts; ++i) {
                EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1)
                    << threads << " threads, part " << i << " of " << parts;
            }
        }
    }
}

TEST(WorkersTest, PostedJobsRunBesideForEach) {
    Workers workers(2);
    std::latch done(8);
    for (int i = 0; i < 8; ++i) {
        workers.post([&] { done.count_down(); });
    }
    std::atomic<int> parts{0};
    workers.forEach(16, [&](int) { parts.fetch_add(1); });
    EXPECT_EQ(parts.load(), 16);
    // Waiting is needed as forEach answers only for its own parts, and the jobs still use the
    // latch, which is destroyed before the workers.
    done.wait();
}

TEST(WorkersTest, WithoutThreadsAPostedJobRunsAtOnce) {
    Workers workers(0);
    bool ran = false;
    workers.post([&] { ran = true; });
    // A plain bool is enough: the job has run before post returns.
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace engine
