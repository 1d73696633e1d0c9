// A small random generator whose numbers are the same on every platform
// and with every standard library: the questions of a seed must be the
// page's and the exporter's alike, which std::uniform_int_distribution and
// std::shuffle do not promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace molvana::quiz {

// SplitMix64.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Next();

    // A number from 0 to n - 1, each equally likely (n >= 1).
    size_t Below(size_t n);

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
    }

private:
    uint64_t state_;
};

// A 64-bit hash of bytes (FNV-1a, then mixed), the same everywhere.
uint64_t Hash64(const void* data, size_t size, uint64_t start = 0);

}  // namespace molvana::quiz
