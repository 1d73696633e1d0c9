/*
 * Keeps threads waiting in Work until Post queues a job or the destructor sets ending_; the mutex
 * guards both the queue and that flag.
 */
#include "tools/worker_pool.h"

#include <algorithm>
#include <exception>

namespace molvana {

WorkerPool::WorkerPool(size_t threads) {
    workers_.reserve(std::max<size_t>(threads, 1));
    try {
        while (workers_.size() < std::max<size_t>(threads, 1)) workers_.emplace_back([this] { Work(); });
    } catch (const std::exception&) {
        // Fewer workers than asked for; with none, Post runs each job itself.
    }
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void WorkerPool::Post(std::function<void()> job) {
    if (workers_.empty()) {
        job();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !jobs_.empty() || ending_; });
            // Checked on the queue and not on ending_, so that jobs still waiting at the end are
            // run before the worker leaves.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run after the lock is released, so that other workers can take jobs and Post can add
        // them meanwhile.
        job();
    }
}

size_t WorkersForThisMachine() { return std::max<size_t>(std::thread::hardware_concurrency(), 1); }

}  // namespace molvana
