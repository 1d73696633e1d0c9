// The exporter's encoding workers: each job's result, or what it threw,
// comes back through its own future, whatever order the workers finish in.
#include "tools/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace molvana::test {
namespace {

// Neighbouring jobs give different strings, so a swapped future shows: job 30 must return 30 % 7 +
// 1 = 3 copies of 'a' + 4, "eee". A request for zero threads must still give one worker, or the
// first get() would wait for ever.
TEST(WorkerPool, EachResultComesBackThroughItsOwnFuture) {
    for (const size_t threads : {size_t{0}, size_t{1}, size_t{3}}) {
        WorkerPool pool(threads);
        EXPECT_GE(pool.Workers(), 1u) << threads;
        std::vector<std::future<std::string>> results;
        for (int job = 0; job < 200; ++job)
            results.push_back(pool.Run<std::string>([job] { return std::string(job % 7 + 1, 'a' + job % 26); }));
        for (int job = 0; job < 200; ++job)
            EXPECT_EQ(results[job].get(), std::string(job % 7 + 1, 'a' + job % 26))
                << threads << " threads, job " << job;
    }
}

// The throwing job sits between two good ones: get() rethrows its exception here, and the pool
// must go on to finish the third job.
TEST(WorkerPool, AJobsExceptionReachesItsFutureAndTheOthersStillRun) {
    WorkerPool pool(2);
    std::future<int> before = pool.Run<int>([] { return 1; });
    std::future<int> failing = pool.Run<int>([]() -> int { throw std::runtime_error("cannot encode"); });
    std::future<int> after = pool.Run<int>([] { return 3; });
    EXPECT_EQ(before.get(), 1);
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_EQ(after.get(), 3);
}

TEST(WorkerPool, RunsTheJobsStillWaitingBeforeItEnds) {
    // Declared outside the block so that it outlives the pool, whose destructor still lets jobs
    // write to it.
    std::atomic<int> ran = 0;
    {
        WorkerPool pool(1);
        for (int job = 0; job < 50; ++job) pool.Run<int>([&ran] { return ++ran; });
    }
    EXPECT_EQ(ran, 50);
}

}  // namespace
}  // namespace molvana::test
