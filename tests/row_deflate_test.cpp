// The PNG pictures' deflate encoder: whatever the bytes, libdeflate's
// decoder gets them back; and the Huffman codes it writes are complete and
// within deflate's limits.
#include "export/row_deflate.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "export/huffman_code.h"

namespace molvana::test {
namespace {

std::vector<uint8_t> Inflated(const std::string& zlib, size_t expectedSize) {
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    std::vector<uint8_t> out(expectedSize + 1);
    size_t size = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(decompressor, zlib.data(), zlib.size(), out.data(), out.size(), &size);
    libdeflate_free_decompressor(decompressor);
    EXPECT_EQ(result, LIBDEFLATE_SUCCESS);
    out.resize(result == LIBDEFLATE_SUCCESS ? size : 0);
    return out;
}

std::vector<uint8_t> RandomBytes(size_t size, int distinct, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % distinct);
    return bytes;
}

// Rows of a drawing in miniature: white, crossed by a stroke, with a shape
// that recurs a few rows further on.
std::vector<uint8_t> DrawingRows(size_t rowBytes, size_t rows) {
    std::vector<uint8_t> bytes(rowBytes * rows, 0);
    for (size_t y = 0; y < rows; ++y) {
        bytes[y * rowBytes + rowBytes / 3] = 7;
        if (y % 40 < 5)
            for (size_t x = 0; x < 9; ++x) bytes[y * rowBytes + 20 + x * 3 + y % 40] = static_cast<uint8_t>(x + 1);
    }
    return bytes;
}

TEST(RowDeflate, EveryKindOfDataInflatesToItself) {
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        size_t rowBytes;
    };
    std::vector<uint8_t> allValues(256 * 3);
    for (size_t i = 0; i < allValues.size(); ++i) allValues[i] = static_cast<uint8_t>(i);
    std::vector<uint8_t> longRowsRepeated = RandomBytes(40000, 256, 3);
    longRowsRepeated.insert(longRowsRepeated.end(), longRowsRepeated.begin(), longRowsRepeated.end());
    const Case cases[] = {
        {"empty", {}, 1},
        {"one byte", {42}, 1},
        {"two bytes", {0, 0}, 2},
        {"four equal bytes", {5, 5, 5, 5}, 2},
        {"a long run of one byte", std::vector<uint8_t>(100000, 0), 711},
        {"every byte value", allValues, 256},
        {"noise of 256 values, nothing repeats", RandomBytes(70000, 256, 1), 100},
        {"noise of 3 values, short repeats everywhere", RandomBytes(70000, 3, 2), 100},
        {"rows longer than the window, repeated", longRowsRepeated, 40000},
        {"a drawing's rows", DrawingRows(711, 346), 711},
        {"a drawing's rows read with another row length", DrawingRows(711, 346), 500},
    };
    for (const Case& c : cases) {
        const std::string zlib = ZlibOfRows(c.data, c.rowBytes);
        EXPECT_EQ(Inflated(zlib, c.data.size()), c.data) << c.name;
    }
}

// The encoder keeps its tables from one call to the next on a thread; what
// an earlier call left in them must not change a later call's bytes.
TEST(RowDeflate, AnEarlierCallLeavesNoTraceInTheNextOne) {
    const std::vector<uint8_t> drawing = DrawingRows(711, 346);
    std::string fresh;
    std::thread([&] { fresh = ZlibOfRows(drawing, 711); }).join();
    ZlibOfRows(RandomBytes(70000, 3, 4), 100);
    ZlibOfRows(drawing, 500);
    EXPECT_EQ(ZlibOfRows(drawing, 711), fresh);
}

// Deflate needs every code complete (the Kraft sum exactly 1) and at most
// 15 (or, for the code lengths' code, 7) bits long.
TEST(HuffmanCode, LengthsAreCompleteAndWithinTheLimitForAnyFrequencies) {
    std::vector<uint32_t> fibonacci(30);
    fibonacci[0] = fibonacci[1] = 1;
    for (size_t i = 2; i < fibonacci.size(); ++i) fibonacci[i] = fibonacci[i - 1] + fibonacci[i - 2];
    struct Case {
        const char* name;
        std::vector<uint32_t> frequencies;
        int maxLength;
    };
    const Case cases[] = {
        {"one symbol used", {0, 0, 9, 0}, 15},
        {"none used", {0, 0, 0}, 15},
        {"Fibonacci frequencies, 29 bits deep unlimited", fibonacci, 15},
        {"Fibonacci frequencies for the code lengths' code", {fibonacci.begin(), fibonacci.begin() + 19}, 7},
        {"all equal", std::vector<uint32_t>(286, 5), 15},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> lengths = HuffmanLengths(c.frequencies, c.maxLength);
        double kraft = 0;
        for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            EXPECT_LE(lengths[symbol], c.maxLength) << c.name;
            if (c.frequencies[symbol] > 0) {
                EXPECT_GT(lengths[symbol], 0) << c.name << ", symbol " << symbol;
            }
            if (lengths[symbol] > 0) kraft += 1.0 / (1u << lengths[symbol]);
        }
        EXPECT_DOUBLE_EQ(kraft, 1.0) << c.name;
    }
}

TEST(HuffmanCode, CanonicalCodesAreDeflatesOwnExample) {
    // RFC 1951, 3.2.2: lengths (3, 3, 3, 3, 3, 2, 4, 4) give the codes 010,
    // 011, 100, 101, 110, 00, 1110, 1111, here with their bits reversed.
    const std::vector<uint8_t> lengths = {3, 3, 3, 3, 3, 2, 4, 4};
    const std::vector<uint16_t> expected = {0b010, 0b110, 0b001, 0b101, 0b011, 0b00, 0b0111, 0b1111};
    EXPECT_EQ(CanonicalCodes(lengths), expected);
}

}  // namespace
}  // namespace molvana::test
