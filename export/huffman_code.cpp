#include "export/huffman_code.h"

#include <algorithm>
#include <numeric>

namespace molvana {

namespace {

// Depths of a plain Huffman tree over the symbols with these (nonzero)
// weights, in the order given.
std::vector<int> TreeDepths(const std::vector<uint64_t>& weights) {
    const size_t count = weights.size();
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return weights[a] < weights[b]; });
    // Nodes 0..count-1 are the leaves in ascending weight, then the inner
    // nodes in the order they are made, which is ascending too: two queues.
    std::vector<uint64_t> weight(2 * count - 1);
    std::vector<size_t> parent(2 * count - 1, 0);
    for (size_t i = 0; i < count; ++i) weight[i] = weights[order[i]];
    size_t nextLeaf = 0;
    size_t nextInner = count;
    auto takeLightest = [&](size_t made) {
        if (nextLeaf < count && (nextInner == made || weight[nextLeaf] <= weight[nextInner])) return nextLeaf++;
        return nextInner++;
    };
    for (size_t made = count; made < 2 * count - 1; ++made) {
        const size_t a = takeLightest(made);
        const size_t b = takeLightest(made);
        weight[made] = weight[a] + weight[b];
        parent[a] = parent[b] = made;
    }
    std::vector<int> nodeDepth(2 * count - 1, 0);
    for (size_t node = 2 * count - 2; node-- > 0;) nodeDepth[node] = nodeDepth[parent[node]] + 1;
    std::vector<int> depths(count);
    for (size_t i = 0; i < count; ++i) depths[order[i]] = nodeDepth[i];
    return depths;
}

}  // namespace

std::vector<uint8_t> HuffmanLengths(std::span<const uint32_t> frequencies, int maxLength) {
    std::vector<uint8_t> lengths(frequencies.size(), 0);
    std::vector<size_t> used;
    for (size_t symbol = 0; symbol < frequencies.size(); ++symbol)
        if (frequencies[symbol] > 0) used.push_back(symbol);
    // A code of one symbol is incomplete; give it a partner.
    for (size_t symbol = 0; used.size() < 2 && symbol < frequencies.size(); ++symbol)
        if (frequencies[symbol] == 0) used.insert(std::upper_bound(used.begin(), used.end(), symbol), symbol);
    if (used.size() < 2) return lengths;

    std::vector<uint64_t> weights(used.size());
    for (size_t i = 0; i < used.size(); ++i) weights[i] = std::max<uint64_t>(frequencies[used[i]], 1);
    // Flatten the weights until the deepest leaf fits; each pass halves the
    // spread, so a few passes at most.
    for (;;) {
        const std::vector<int> depths = TreeDepths(weights);
        if (*std::max_element(depths.begin(), depths.end()) <= maxLength) {
            for (size_t i = 0; i < used.size(); ++i) lengths[used[i]] = static_cast<uint8_t>(depths[i]);
            return lengths;
        }
        for (uint64_t& w : weights) w = (w >> 1) | 1;
    }
}

std::vector<uint16_t> CanonicalCodes(std::span<const uint8_t> lengths) {
    constexpr int kMaxBits = 16;
    int countOfLength[kMaxBits + 1] = {};
    for (const uint8_t length : lengths) ++countOfLength[length];
    countOfLength[0] = 0;
    uint32_t nextCode[kMaxBits + 1] = {};
    uint32_t code = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits) {
        code = (code + countOfLength[bits - 1]) << 1;
        nextCode[bits] = code;
    }
    std::vector<uint16_t> codes(lengths.size(), 0);
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        const int length = lengths[symbol];
        if (length == 0) continue;
        uint32_t value = nextCode[length]++;
        uint32_t reversed = 0;
        for (int bit = 0; bit < length; ++bit, value >>= 1) reversed = (reversed << 1) | (value & 1);
        codes[symbol] = static_cast<uint16_t>(reversed);
    }
    return codes;
}

}  // namespace molvana
