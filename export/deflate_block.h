// One deflate block with Huffman codes made for its own symbols.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace molvana {

// A literal byte (length 0), or a copy of `length` bytes (3 to 258) from
// `distance` bytes back (1 to 32768).
struct DeflateToken {
    uint16_t length;
    uint16_t literalOrDistance;
};

// Appends these tokens to `out` as one deflate block with dynamic Huffman
// codes, the final one of its stream when `last`. `out` ends on a byte
// boundary: a block that is not the last is followed by an empty stored
// block to get there.
void AppendDynamicBlock(std::string& out, std::span<const DeflateToken> tokens, bool last);

}  // namespace molvana
