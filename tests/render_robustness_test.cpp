// No byte string and no start position makes the renderer misbehave. These
// tests also run under AddressSanitizer and UndefinedBehaviorSanitizer,
// which turn any out-of-bounds read or overflow into a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "recording_canvas.h"

namespace molvana::test {
namespace {

// The most canvas calls a single position can make: the "CH(N" branch and
// the halogen branch together, as at the "C" of "CH(NBr" (5 labels and 4
// lines, then 4 labels and 2 lines: 21). The other branch rules exclude
// each other and every other rule draws less; fuzz/draw_structure_fuzzer.cpp
// lists them.
constexpr size_t kMaxCallsPerPosition = 21;

// Every label text is made of bytes of the string, or of the byte 0 that a
// read outside the string gives.
void ExpectSaneDrawing(std::string_view formula, const std::vector<Call>& calls) {
    ASSERT_LE(calls.size(), kMaxCallsPerPosition * formula.size());
    for (const Call& call : calls) {
        if (call.kind != Call::Kind::Text) continue;
        ASSERT_TRUE(call.text.size() == 1 || call.text.size() == 2) << call;
        for (char c : call.text)
            ASSERT_TRUE(c == '\0' || formula.find(c) != std::string_view::npos) << call;
    }
}

const char* const kBaseFormulas[] = {
    "CH3-CH(NH2)-CN", "(OH)-((C6H6)-(OH)", "CH3-CH2-C\xF0" "CH", "H-COO-CH3", "COOH-CH(Br)-(Cl)",
    "(I)-CH2-CH(CH3)-CH3", "CH2=C=CH2", "(NH2)-CO-(NH2)", "CHO-CH(OH)-CH2-(OH)", "CH4",
};

TEST(Robustness, EveryByteAtEveryPositionOfShortStrings) {
    for (const char* base : kBaseFormulas) {
        std::string formula = base;
        for (size_t pos = 0; pos < formula.size(); ++pos) {
            const char original = formula[pos];
            for (int b = 0; b < 256; ++b) {
                formula[pos] = static_cast<char>(b);
                ExpectSaneDrawing(formula, Draw(formula));
            }
            formula[pos] = original;
        }
    }
}

TEST(Robustness, EveryStringOfUpToTwoBytes) {
    for (int a = 0; a < 256; ++a) {
        ExpectSaneDrawing(std::string(1, static_cast<char>(a)), Draw(std::string(1, static_cast<char>(a))));
        for (int b = 0; b < 256; ++b) {
            const std::string formula{static_cast<char>(a), static_cast<char>(b)};
            ExpectSaneDrawing(formula, Draw(formula));
        }
    }
}

TEST(Robustness, EveryStringOfFourBytesFromTheNotationsAlphabet) {
    const std::string alphabet = std::string("CHONBrlFI2346()-=\xF0") + '\0';
    std::string formula(4, ' ');
    for (char a : alphabet)
        for (char b : alphabet)
            for (char c : alphabet)
                for (char d : alphabet) {
                    formula = {a, b, c, d};
                    ExpectSaneDrawing(formula, Draw(formula));
                }
}

TEST(Robustness, LongStrings) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string noise(5000, '\0');
    for (char& c : noise) c = static_cast<char>(byte(random));

    std::string chain;
    for (int i = 0; i < 2000; ++i) chain += "CH2-CH(OH)-";
    chain += "CH3";

    // Strings that fill the renderer's buffer on the stack to its last byte
    // or go one byte beyond it, ending in a group that reads past the end.
    std::string filling(4096 - 4, 'C');
    filling += "CH(N";
    std::string beyond = filling + "-CH(N";
    beyond.erase(0, beyond.size() - 4097);

    for (const std::string& formula :
         {noise, chain, std::string(10000, '\0'), std::string(10000, '\xF0'), filling, beyond}) {
        const auto calls = Draw(formula);
        ExpectSaneDrawing(formula, calls);
        EXPECT_EQ(Draw(formula), calls);  // nothing carries over between calls
    }
    // The hydrogens of the last "CH(N" are read past the end: the byte 0.
    for (const std::string& formula : {filling, beyond}) {
        std::vector<std::string> texts;
        for (const Call& call : Draw(formula))
            if (call.kind == Call::Kind::Text) texts.push_back(call.text);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts.end()[-1], std::string(1, '\0'));
        EXPECT_EQ(texts.end()[-2], std::string(1, '\0'));
    }
    // 2000 methylene and 2000 hydroxy branch groups with their bonds, each drawn in full.
    EXPECT_EQ(Draw(chain).size(), 2000u * 5 + 2000u * 9 + 4000u + 7);
}

TEST(Robustness, ExtremeStartPositionsWrapAround) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (int32_t x : {kMin, kMin + 1, -1, 0, kMax - 1, kMax})
        for (int32_t y : {kMin, -1, 0, kMax})
            for (const char* formula : kBaseFormulas) ExpectSaneDrawing(formula, Draw(formula, x, y));

    // The methane carbon at X + 20 + 20 and y + 40 + 28, taken modulo 2^32.
    const auto calls = Draw("CH4", kMax, kMax);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), (Call{Call::Kind::Text, kMin + 39, kMin + 67, 0, 0, "C"}));
}

TEST(Robustness, ReadsPastTheEndGiveTheByteZero) {
    // A nitrogen branch whose hydrogens would be at position n + 1.
    const auto calls = Draw("CH(N");
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[3].text, std::string(1, '\0'));
    EXPECT_EQ(calls[4].text, std::string(1, '\0'));
    // A string that ends in "CH(" matches no branch rule.
    EXPECT_TRUE(Draw("CH(").empty());
}

}  // namespace
}  // namespace molvana::test
