/*
 * Produces repeatable numbers from unsigned 64-bit arithmetic, whose wrap-around the language
 * defines. Next steps the state by a constant and returns it mixed; Below cuts that down to a
 * range.
 */
#include "core/quiz/random.h"

namespace molvana::quiz {

namespace {

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

uint64_t Random::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return Mix(state_);
}

size_t Random::Below(size_t n) {
    // Rejecting the lowest 2^64 mod n values leaves a range that n divides.
    const uint64_t bound = n;
    // 0 - bound wraps to 2^64 - bound, which has the same remainder as 2^64. For n = 6 that is 4,
    // so the values 0 to 3 are drawn again.
    const uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const uint64_t x = Next();
        if (x >= threshold) return static_cast<size_t>(x % bound);
    }
}

uint64_t Hash64(const void* data, size_t size, uint64_t start) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t hash = 0xCBF29CE484222325ull ^ start;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
    return Mix(hash);
}

}  // namespace molvana::quiz
