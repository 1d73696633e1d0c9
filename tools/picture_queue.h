// Hands pictures from the thread that draws them to the thread that
// encodes and writes them, a few at a time, in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace molvana {

template <typename Item>
class PictureQueue {
public:
    explicit PictureQueue(size_t capacity) : capacity_(capacity) {}

    // Waits for room; false once the taker has stopped, dropping the item.
    bool Push(Item item) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return items_.size() < capacity_ || stopped_; });
        if (stopped_) return false;
        items_.push_back(std::move(item));
        changed_.notify_all();
        return true;
    }

    // No more items will come.
    void Finish() {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        changed_.notify_all();
    }

    // The next item, or nothing once the queue is finished and empty.
    std::optional<Item> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !items_.empty() || finished_; });
        if (items_.empty()) return std::nullopt;
        Item item = std::move(items_.front());
        items_.pop_front();
        changed_.notify_all();
        return item;
    }

    // The taker wants no more items: Push returns false from now on.
    void Stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        items_.clear();
        changed_.notify_all();
    }

private:
    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> items_;
    bool finished_ = false;
    bool stopped_ = false;
};

}  // namespace molvana
