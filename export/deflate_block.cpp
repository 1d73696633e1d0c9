/*
 * Turns a list of literals and copies into one compressed deflate block. AppendDynamicBlock goes
 * through the tokens twice: first to count symbols, from which the Huffman codes are built, then
 * to write each token with those codes. Both passes map lengths and distances through the same two
 * functions, so every symbol written has been counted and has a code. Between them, WriteCodes
 * puts the code lengths in front, as a decoder needs them first. All output passes through one
 * BitWriter, which must be flushed before anything else is appended to the string.
 */
#include "export/deflate_block.h"

#include <array>
#include <bit>
#include <vector>

#include "export/huffman_code.h"

namespace molvana {

namespace {

constexpr int kEndOfBlock = 256;
constexpr int kLiteralLengthSymbols = 286;
constexpr int kDistanceSymbols = 30;
constexpr int kCodeLengthSymbols = 19;

// Appends bits to a string, first bit lowest, as deflate packs them.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    // `bits` must have nothing set above `count`, as it is merged unmasked. At most 31 bits wait
    // between calls, so up to 32 more fit into the 64.
    void Put(uint32_t bits, int count) {
        pending_ |= static_cast<uint64_t>(bits) << pendingCount_;
        pendingCount_ += count;
        if (pendingCount_ >= 32) {
            for (int i = 0; i < 4; ++i) out_ += static_cast<char>((pending_ >> (8 * i)) & 0xFF);
            pending_ >>= 32;
            pendingCount_ -= 32;
        }
    }

    // Writes what is pending, the last byte padded with zero bits.
    void Flush() {
        for (; pendingCount_ > 0; pendingCount_ -= 8, pending_ >>= 8) out_ += static_cast<char>(pending_ & 0xFF);
        pendingCount_ = 0;
        pending_ = 0;
    }

private:
    std::string& out_;
    uint64_t pending_ = 0;
    int pendingCount_ = 0;
};

// Which symbol stands for a copy length or distance, and the extra bits
// that pick the value within the symbol's range.
struct SymbolOf {
    uint16_t symbol;
    uint8_t extraBits;
    uint16_t extraValue;
};

// Above 10, each extra-bit count serves four symbols, picked by the two bits after the leading
// one. Length 20: v = 17, 2 extra bits, step 0, so symbol 269 with extra value 1. Length 258 has
// its own symbol without extra bits.
SymbolOf LengthSymbol(int length) {
    if (length == 258) return {285, 0, 0};
    const int v = length - 3;
    if (v < 8) return {static_cast<uint16_t>(257 + v), 0, 0};
    const int extraBits = std::bit_width(static_cast<unsigned>(v)) - 3;
    const int step = (v >> extraBits) & 3;
    return {static_cast<uint16_t>(261 + 4 * extraBits + step), static_cast<uint8_t>(extraBits),
            static_cast<uint16_t>(v - ((4 + step) << extraBits))};
}

// Works like LengthSymbol, but with two symbols for each extra-bit count. Distance 100: v = 99, 5
// extra bits, half 1, so symbol 13 with extra value 99 - 96 = 3.
SymbolOf DistanceSymbol(int distance) {
    const int v = distance - 1;
    if (v < 4) return {static_cast<uint16_t>(v), 0, 0};
    const int extraBits = std::bit_width(static_cast<unsigned>(v)) - 2;
    const int half = (v >> extraBits) & 1;
    return {static_cast<uint16_t>(2 * extraBits + 2 + half), static_cast<uint8_t>(extraBits),
            static_cast<uint16_t>(v - ((2 + half) << extraBits))};
}

// `lengths` must be declared before `codes`, which is computed from it. Put sends the lowest bit
// first while deflate sends a Huffman code from its top bit, so `codes` must hold the bits already
// reversed.
struct Code {
    std::vector<uint8_t> lengths;
    std::vector<uint16_t> codes;
    explicit Code(std::span<const uint32_t> frequencies, int maxLength)
        : lengths(HuffmanLengths(frequencies, maxLength)), codes(CanonicalCodes(lengths)) {}
    void Write(BitWriter& bits, int symbol) const { bits.Put(codes[symbol], lengths[symbol]); }
};

// A code length, or a repeat of one (16: the last length 3 to 6 times;
// 17: zero 3 to 10 times; 18: zero 11 to 138 times), with its extra bits.
struct LengthItem {
    uint8_t symbol;
    uint8_t extra;
};

// Eight fives become {5}, {16, extra 3} for six more, and {5}. 140 zeros become {18, extra 127}
// for 138 of them and two single zeros.
std::vector<LengthItem> RunLengthCoded(const std::vector<uint8_t>& lengths) {
    std::vector<LengthItem> items;
    for (size_t i = 0; i < lengths.size();) {
        const uint8_t value = lengths[i];
        size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == value) ++run;
        i += run;
        if (value == 0) {
            for (; run >= 11; run -= std::min<size_t>(run, 138))
                items.push_back({18, static_cast<uint8_t>(std::min<size_t>(run, 138) - 11)});
            if (run >= 3) {
                items.push_back({17, static_cast<uint8_t>(run - 3)});
                run = 0;
            }
        } else {
            // Symbol 16 repeats the length before it, so the value itself has to come first.
            items.push_back({value, 0});
            --run;
            for (; run >= 3; run -= std::min<size_t>(run, 6))
                items.push_back({16, static_cast<uint8_t>(std::min<size_t>(run, 6) - 3)});
        }
        for (; run > 0; --run) items.push_back({value, 0});
    }
    return items;
}

// The block header: how many codes of each kind, the code of the code
// lengths, then both codes' lengths through it.
void WriteCodes(BitWriter& bits, const Code& literals, const Code& distances) {
    // Trailing unused symbols are cut, but 257 codes always stay, so that the end-of-block symbol
    // 256 is included.
    int literalCount = kLiteralLengthSymbols;
    while (literalCount > 257 && literals.lengths[literalCount - 1] == 0) --literalCount;
    int distanceCount = kDistanceSymbols;
    while (distanceCount > 1 && distances.lengths[distanceCount - 1] == 0) --distanceCount;
    // Both sets of lengths form one list, so a run may cross from the literals into the distances.
    std::vector<uint8_t> all(literals.lengths.begin(), literals.lengths.begin() + literalCount);
    all.insert(all.end(), distances.lengths.begin(), distances.lengths.begin() + distanceCount);
    const std::vector<LengthItem> items = RunLengthCoded(all);

    std::array<uint32_t, kCodeLengthSymbols> frequencies{};
    for (const LengthItem& item : items) ++frequencies[item.symbol];
    // These lengths are written in 3 bits each, hence the limit of 7.
    const Code lengthCode(frequencies, 7);
    static constexpr std::array<uint8_t, kCodeLengthSymbols> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
    int orderCount = kCodeLengthSymbols;
    while (orderCount > 4 && lengthCode.lengths[kOrder[orderCount - 1]] == 0) --orderCount;

    bits.Put(literalCount - 257, 5);
    bits.Put(distanceCount - 1, 5);
    bits.Put(orderCount - 4, 4);
    for (int i = 0; i < orderCount; ++i) bits.Put(lengthCode.lengths[kOrder[i]], 3);
    static constexpr std::array<uint8_t, kCodeLengthSymbols> kExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                           0, 0, 0, 0, 0, 0, 2, 3, 7};
    for (const LengthItem& item : items) {
        lengthCode.Write(bits, item.symbol);
        bits.Put(item.extra, kExtraBits[item.symbol]);
    }
}

}  // namespace

void AppendDynamicBlock(std::string& out, std::span<const DeflateToken> tokens, bool last) {
    std::array<uint32_t, kLiteralLengthSymbols> literalFrequencies{};
    std::array<uint32_t, kDistanceSymbols> distanceFrequencies{};
    for (const DeflateToken& token : tokens) {
        if (token.length == 0) {
            ++literalFrequencies[token.literalOrDistance];
        } else {
            ++literalFrequencies[LengthSymbol(token.length).symbol];
            ++distanceFrequencies[DistanceSymbol(token.literalOrDistance).symbol];
        }
    }
    // The end mark is written once per block, so even an empty token list gets a code for it.
    literalFrequencies[kEndOfBlock] = 1;
    const Code literals(literalFrequencies, 15);
    const Code distances(distanceFrequencies, 15);

    BitWriter bits(out);
    bits.Put(last ? 1 : 0, 1);
    bits.Put(2, 2);  // dynamic Huffman codes
    WriteCodes(bits, literals, distances);
    for (const DeflateToken& token : tokens) {
        if (token.length == 0) {
            literals.Write(bits, token.literalOrDistance);
            continue;
        }
        const SymbolOf length = LengthSymbol(token.length);
        literals.Write(bits, length.symbol);
        bits.Put(length.extraValue, length.extraBits);
        const SymbolOf distance = DistanceSymbol(token.literalOrDistance);
        distances.Write(bits, distance.symbol);
        bits.Put(distance.extraValue, distance.extraBits);
    }
    literals.Write(bits, kEndOfBlock);
    // Each call starts a new BitWriter at a whole byte, so a block that more will follow has to
    // end on one.
    if (!last) {
        // An empty stored block brings the stream to a byte boundary.
        bits.Put(0, 3);
        bits.Flush();
        // The explicit size is needed because the text starts with zero bytes. They are the stored
        // length 0 and its complement.
        out.append("\x00\x00\xFF\xFF", 4);
        return;
    }
    bits.Flush();
}

}  // namespace molvana
