// Huffman codes as deflate writes them: code lengths limited to a maximum,
// and the canonical codes those lengths give.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace molvana {

// The length of each symbol's code for these frequencies, none longer than
// maxLength; a symbol of frequency 0 gets no code (length 0). When fewer
// than two symbols occur, the missing ones are taken from the first
// symbols, so that the code is always complete.
std::vector<uint8_t> HuffmanLengths(std::span<const uint32_t> frequencies, int maxLength);

// The canonical code of each symbol for these lengths, with its bits in the
// order deflate writes them (first bit lowest).
std::vector<uint16_t> CanonicalCodes(std::span<const uint8_t> lengths);

}  // namespace molvana
