// The renderer's frame: the primitives' offsets, the scan over the string,
// the cursor, and whole formula strings drawn call by call.
#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace molvana::test {
namespace {

TEST(Primitives, AddTheirOwnVerticalOffsets) {
    RecordingCanvas canvas;
    PutLabel(canvas, 112, 90, "O");
    PutLine(canvas, 116, 116, 116, 131);
    PutCircle(canvas, 227, 104, 25);
    const std::vector<Call> expected = {
        {Call::Kind::Text, 112, 118, 0, 0, "O"},
        {Call::Kind::Line, 116, 136, 116, 151, {}},
        {Call::Kind::Ellipse, 202, 99, 252, 149, {}},
    };
    EXPECT_EQ(canvas.calls, expected);
}

TEST(DrawStructure, EmptyStringDrawsNothing) { EXPECT_TRUE(Draw("").empty()); }

// Whole formula strings: every call the renderer makes, in order.
struct Trace {
    const char* formula;
    const char* calls;
};

class WholeFormula : public ::testing::TestWithParam<Trace> {};

TEST_P(WholeFormula, DrawsExactlyTheseCalls) {
    EXPECT_EQ(Draw(Formula(GetParam().formula)), Calls(GetParam().calls));
}

INSTANTIATE_TEST_SUITE_P(
    Traces, WholeFormula,
    ::testing::Values(
        // Leading methyl, single bond, nitrogen branch, single bond, nitrile.
        Trace{"CH3-CH(NH2)-CN",
              "H(65,50) C(65,90) H(30,90) H(65,130) L(69,75,69,90) L(45,104,60,104) L(69,136,69,121)"
              " L(82,104,122,104)"
              " C(130,90) H(130,50) N(130,130) H(105,165) H(155,165)"
              " L(134,76,134,91) L(134,116,134,135) L(125,155,115,170) L(145,155,155,170)"
              " L(147,104,187,104)"
              " C(195,90) N(235,90) L(210,102,229,102) L(210,105,229,105) L(210,108,229,108) L(248,98,248,111)"},
        Trace{"CH4",
              "C(70,90) H(30,90) H(105,90) H(70,50) H(70,130)"
              " L(74,75,74,90) L(45,104,60,104) L(85,104,100,104) L(74,136,74,121)"},
        // A second methane places its left hydrogen from the cursor alone.
        Trace{"CH4-CH4",
              "C(70,90) H(30,90) H(105,90) H(70,50) H(70,130)"
              " L(74,75,74,90) L(45,104,60,104) L(85,104,100,104) L(74,136,74,121)"
              " L(82,104,122,104)"
              " C(150,90) H(30,90) H(185,90) H(150,50) H(150,130)"
              " L(154,75,154,90) L(45,104,60,104) L(165,104,180,104) L(154,136,154,121)"},
        // Leading hydrogen, carbons at both ends of a triple bond, final hydrogen.
        Trace{"H-C#C-H",
              "H(50,90) L(63,104,78,104)"
              " C(85,90) L(99,102,139,102) L(99,105,139,105) L(99,108,139,108)"
              " C(145,90) L(160,104,175,104) H(180,90)"},
        // Leading alkyne; the terminal triple bond rule draws the last CH.
        Trace{"CH#CH",
              "H(50,90) C(90,90) L(68,105,83,105) L(105,102,145,102) L(105,105,145,105) L(105,108,145,108)"
              " H(190,90) C(150,90) L(165,104,180,104) L(104,102,144,102) L(104,105,144,105) L(104,108,144,108)"},
        // Leading carboxyl, single bond, carboxyl.
        Trace{"COOH-COOH",
              "C(115,90) O(80,50) O(80,130) H(50,50) L(91,71,111,91) L(91,133,111,111) L(94,137,114,115)"
              " L(62,64,77,64) L(81,155,89,155) L(76,140,76,150) L(81,55,89,55) L(81,75,89,75)"
              " L(132,104,172,104)"
              " C(180,90) O(215,50) O(215,130) H(245,50) L(192,91,209,71) L(192,111,212,133) L(189,115,209,137)"
              " L(227,64,242,64) L(216,155,224,155) L(228,140,228,150) L(216,55,224,55) L(216,75,224,75)"},
        // Leading bromine, no bond into the ring after it, ring, side bromine.
        Trace{"(Br)-(C6H6)-(Br)",
              "Br(45,90) L(68,104,83,104)"
              " L(85,104,105,139) L(105,139,145,139) L(145,139,165,104) L(165,104,145,69) L(145,69,105,69)"
              " L(105,69,85,104) O(125,104,25)"
              " Br(188,90) L(167,104,182,104)"},
        Trace{"CH3-(I)",
              "H(65,50) C(65,90) H(30,90) H(65,130) L(69,75,69,90) L(45,104,60,104) L(69,136,69,121)"
              " I(105,90) L(84,104,99,104)"},
        // "CH2" alone: the leading and the trailing methylene rule both draw.
        Trace{"CH2",
              "H(30,50) C(65,90) H(30,130) L(44,71,61,91) L(44,136,61,116)"
              " C(52,90) H(87,50) H(87,130) L(67,115,84,135) L(67,95,84,75)"},
        // "CH3" alone: the leading and the trailing methyl rule both draw.
        Trace{"CH3",
              "H(65,50) C(65,90) H(30,90) H(65,130) L(69,75,69,90) L(45,104,60,104) L(69,136,69,121)"
              " C(50,90) H(85,90) H(50,50) H(50,130) L(54,75,54,90) L(65,104,80,104) L(54,136,54,121)"},
        // The leading hydrogen draws; the terminal hydrogen rule needs a '-' before it.
        Trace{"H", "H(50,90) L(63,104,78,104)"},
        // Bytes that no rule tests for draw nothing.
        Trace{"C", ""}, Trace{"CH", ""}, Trace{"2)rlBFI6", ""},
        // A leading fluorine, as the leading iodine: the letter and its bond.
        Trace{"(F)-CH3", "F(60,90) L(68,104,83,104) C(92,90) H(127,90) H(92,50) H(92,130) L(96,75,96,90)"
                         " L(107,104,122,104) L(96,136,96,121)"}),
    [](const auto& info) { return "Trace" + std::to_string(info.index); });

TEST(DrawStructure, CursorChangesCarryOverToLaterPositionsOfTheSameCallOnly) {
    // The nitrogen branch lowers X by 95, so the nitrile is drawn 95 pixels
    // further left than without the branch.
    const auto withBranch = Draw("CH3-CH(NH2)-CN");
    EXPECT_EQ(withBranch.back(), Calls("L(248,98,248,111)").front());
    // A second call starts from its own X again.
    EXPECT_EQ(Draw("CH3-CH(NH2)-CN"), withBranch);
    // The lower pane: the same drawing, H pixels lower.
    const auto lower = Draw("CH3-CH(NH2)-CN", 30, 50 + 296);
    ASSERT_EQ(lower.size(), withBranch.size());
    for (size_t i = 0; i < lower.size(); ++i) {
        Call shifted = withBranch[i];
        shifted.b += 296;
        if (shifted.kind != Call::Kind::Text) shifted.d += 296;
        EXPECT_EQ(lower[i], shifted);
    }
}

}  // namespace
}  // namespace molvana::test
