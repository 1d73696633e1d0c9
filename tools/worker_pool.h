// A fixed set of threads that run jobs in the order they are handed in,
// made once for a whole run instead of a thread per job.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace molvana {

class WorkerPool {
public:
    // At most `threads` workers (at least one is tried); when the system
    // gives none, each job runs on the thread that hands it in.
    explicit WorkerPool(size_t threads);
    // Runs the jobs still waiting, then ends the workers.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The job's result, or the exception it threw, once a worker has run it.
    template <typename Result>
    std::future<Result> Run(std::function<Result()> job) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }

    size_t Workers() const { return workers_.size(); }

private:
    void Post(std::function<void()> job);
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::vector<std::thread> workers_;
};

// One worker for each core the system reports, at least one.
size_t WorkersForThisMachine();

}  // namespace molvana
