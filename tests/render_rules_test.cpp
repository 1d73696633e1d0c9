// The drawing rules, one worked example each: the calls that the rule makes
// at its position, found as one unbroken run in the drawing of the whole
// formula string (upper pane: X = 30, Y = 50).
#include <gtest/gtest.h>

#include <algorithm>

#include "recording_canvas.h"

namespace molvana::test {
namespace {

struct Example {
    const char* rule;
    const char* formula;  // '#' stands for the triple-bond byte
    const char* calls;
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.rule << ": " << e.formula; }

class RuleExample : public ::testing::TestWithParam<Example> {};

TEST_P(RuleExample, DrawsItsCallsInOrder) {
    const auto drawn = Draw(Formula(GetParam().formula));
    const auto expected = Calls(GetParam().calls);
    const bool found = std::search(drawn.begin(), drawn.end(), expected.begin(), expected.end()) != drawn.end();
    EXPECT_TRUE(found) << "expected run: " << ::testing::PrintToString(expected)
                       << "\ndrawn: " << ::testing::PrintToString(drawn);
}

const Example kBranchRules[] = {
    {"hydroxy branch", "CH3-CH2-CH(OH)-CH2-(NH2)",
     "C(192,90) H(192,130) O(192,47) H(192,10) L(196,116,196,131) L(196,74,196,93) L(196,50,196,35)"
     " L(187,56,187,67) L(205,56,205,67)"},
    // After the hydroxy branch X is -63: the next inner methylene at p = 16.
    {"hydroxy branch moves X by -75", "CH3-CH2-CH(OH)-CH2-(NH2)", "C(257,90) H(257,50) H(257,130)"},
    {"nitrogen branch", "CH3-CH(NH2)-CN",
     "C(130,90) H(130,50) N(130,130) H(105,165) H(155,165) L(134,76,134,91) L(134,116,134,135)"
     " L(125,155,115,170) L(145,155,155,170)"},
    {"methyl branch", "(C6H6)-CH(CH3)-CH3",
     "C(171,90) H(171,50) C(171,150) H(211,150) H(131,150) H(171,190) L(175,76,175,91) L(175,116,175,153)"
     " L(187,164,202,164) L(147,164,162,164) L(175,178,175,193)"},
    // X = -84 after the branch; the inner "CH3" draws nothing, the last is trailing.
    {"methyl branch moves X by -95", "(C6H6)-CH(CH3)-CH3", "L(187,164,202,164) L(147,164,162,164) L(175,178,175,193)"
                                                           " L(188,104,228,104) C(236,90)"},
    // An ethyl branch hangs below as two carbons, each with its hydrogens;
    // X moves by -115, so that the next group stands as after "CH(CH3)".
    {"ethyl branch", "CH3-CH2-CH(C2H5)-CH2-CH3",
     "C(192,90) H(192,50) L(196,76,196,91) C(192,150) H(232,150) H(152,150) L(208,164,223,164) L(168,164,183,164)"
     " L(196,116,196,153) C(192,210) H(232,210) H(152,210) L(208,224,223,224) L(168,224,183,224) L(196,178,196,213)"
     " H(192,250) L(196,238,196,253)"},
    {"ethyl branch moves X by -115", "CH3-CH2-CH(C2H5)-CH2-CH3", "L(196,238,196,253) L(209,104,249,104) C(257,90)"},
    // A methyl branch before or after it turns upwards, as after a methyl branch.
    {"methyl branch before an ethyl branch", "CH3-CH(CH3)-CH(C2H5)-CH2-CH3",
     "C(130,90) H(130,130) L(134,116,134,131) C(130,30) H(170,30) H(90,30) H(130,-10) L(134,91,134,55)"
     " L(146,44,161,44) L(106,44,121,44) L(134,30,134,15) L(147,104,187,104) C(195,90) H(195,50)"},
    {"methyl branch after an ethyl branch", "CH3-CH2-CH(C2H5)-CH(CH3)-CH3",
     "C(257,90) H(257,130) L(261,116,261,131) C(257,30)"},
    // Branches side by side take turns: a second ethyl branch stands above,
    // its hydrogen below, and a third methyl branch hangs below again.
    {"ethyl branch after an ethyl branch", "CH3-CH2-CH(C2H5)-CH(C2H5)-CH2-CH3",
     "C(257,90) H(257,130) L(261,116,261,131) C(257,30) H(297,30) H(217,30) L(273,44,288,44) L(233,44,248,44)"
     " L(261,91,261,55) C(257,-30) H(297,-30) H(217,-30) L(273,-16,288,-16) L(233,-16,248,-16) L(261,33,261,-5)"
     " H(257,-70) L(261,-30,261,-45)"},
    {"methyl branch after two methyl branches", "CH3-CH(CH3)-CH(CH3)-CH(CH3)-CH3",
     "C(260,90) H(260,50) C(260,150) H(300,150) H(220,150) H(260,190) L(264,76,264,91) L(264,116,264,153)"
     " L(276,164,291,164) L(236,164,251,164) L(264,178,264,193)"},
    {"halogen branch, bromine", "CH3-CH(Br)-CH3",
     "C(130,90) H(130,130) B(130,47) r(145,47) L(134,116,134,131) L(134,74,134,93)"},
    {"halogen branch, chlorine", "CH3-CH2-CH(Cl)-CH3",
     "C(192,90) H(192,130) C(192,47) l(207,47) L(196,116,196,131) L(196,74,196,93)"},
    // After a methyl branch the next branch turns upwards, its hydrogen below.
    {"nitrogen branch after a methyl branch", "CH3-CH(CH3)-CH(NH2)-COOH",
     "C(195,90) H(195,130) L(199,116,199,131) N(195,47) H(170,12) H(220,12) L(199,74,199,93) L(190,50,180,35)"
     " L(210,50,220,35) L(212,104,252,104)"},
    {"methyl branch after a methyl branch", "CH3-CH(CH3)-CH(CH3)-CH3",
     "C(195,90) H(195,130) L(199,116,199,131) C(195,30) H(235,30) H(155,30) H(195,-10) L(199,91,199,55) L(211,44,226,44)"
     " L(171,44,186,44) L(199,30,199,15) L(212,104,252,104)"},
    // A carbon without hydrogen: X moves by -78 with one methyl group, by
    // -98 with two, so that the next bond starts as after "CH2".
    {"methylated carbon", "CH3-C(CH3)=CH2",
     "C(130,90) C(130,150) H(170,150) H(90,150) H(130,190) L(134,116,134,153) L(146,164,161,164)"
     " L(106,164,121,164) L(134,178,134,193) L(144,102,184,102) L(144,106,184,106)"},
    {"dimethylated carbon", "CH3-C(CH3)2-CH3",
     "C(130,90) C(130,150) H(170,150) H(90,150) H(130,190) L(134,116,134,153) L(146,164,161,164)"
     " L(106,164,121,164) L(134,178,134,193) C(130,30) H(170,30) H(90,30) H(130,-10) L(134,91,134,55) L(146,44,161,44)"
     " L(106,44,121,44) L(134,30,134,15) L(144,104,184,104) C(192,90)"},
    // Two chlorine atoms: X moves by -78, as after "C(CH3)".
    {"dichlorinated carbon", "(Cl)-C(Cl)2-(Cl)",
     "C(92,90) Cl(92,47) Cl(92,133) L(96,74,96,93) L(96,115,96,134) Cl(129,90) L(108,104,123,104)"},
    // A hydroxyl above, a carboxyl hanging below; X moves by -178, so that
    // the next bond starts as after "CH2", and the "COOH" inside draws once.
    {"hydroxy carboxy carbon", "CH3-C(OH)(COOH)-CH3",
     "C(130,90) O(130,47) H(130,10) L(134,74,134,93) L(134,50,134,35) L(125,56,125,67) L(143,56,143,67)"
     " C(130,150) O(90,185) O(170,185) H(200,185) L(134,116,134,153) L(126,172,106,190) L(129,175,109,193)"
     " L(142,172,162,190) L(184,199,195,199) L(85,194,85,204) L(91,210,98,210) L(171,189,178,189)"
     " L(171,210,178,210) L(144,104,184,104) C(192,90)"},
    // Nitrogen then halogen branch: the second draws with X lowered by 95.
    {"branch rules combine", "CH(Nl)",
     "C(50,90) H(50,50) N(50,130) l(25,165) l(75,165) L(54,76,54,91) L(54,116,54,135) L(45,155,35,170)"
     " L(65,155,75,170) C(-45,90) H(-45,130) N(-45,47) l(-30,47) L(-41,116,-41,131) L(-41,74,-41,93)"},
};
INSTANTIATE_TEST_SUITE_P(Branch, RuleExample, ::testing::ValuesIn(kBranchRules));

const Example kChainGroupRules[] = {
    {"leading aldehyde", "CHO-CH(OH)-CH2-(OH)",
     "H(30,55) C(65,90) O(30,128) L(41,71,61,91) L(41,133,61,111) L(44,137,64,115) L(31,155,39,155)"
     " L(26,140,26,150)"},
    {"trailing aldehyde", "CH3-CH=CH-CHO",
     "H(295,50) C(260,90) O(295,130) L(272,91,289,71) L(272,111,292,133) L(269,115,289,137)"
     " L(296,155,304,155) L(308,140,308,150)"},
    {"methine before '-'", "CH2=CH-CH=CH-CH=CH2", "H(130,50) C(130,90) L(134,76,134,91)"},
    {"methine before '=' with X moved by +5", "CH2=CH-CH=CH-CH=CH2", "H(195,50) C(195,90) L(199,76,199,91)"},
    {"leading alkyne", "CH#C-CH2-(OH)",
     "H(50,90) C(90,90) L(68,105,83,105) L(105,102,145,102) L(105,105,145,105) L(105,108,145,108)"},
    {"leading methylene", "CH2=CH-CH2-(Br)", "H(30,50) C(65,90) H(30,130) L(44,71,61,91) L(44,136,61,116)"},
    {"inner methylene", "CH3-CH2-CH(OH)-CH2-(NH2)",
     "C(130,90) H(130,50) H(130,130) L(134,116,134,131) L(134,76,134,91)"},
    {"trailing methylene", "CH2=CH-CH=CH-CH=CH2",
     "C(392,90) H(427,50) H(427,130) L(407,115,424,135) L(407,95,424,75)"},
    {"leading methyl", "CH3-CH2-CH(OH)-CH2-(NH2)",
     "H(65,50) C(65,90) H(30,90) H(65,130) L(69,75,69,90) L(45,104,60,104) L(69,136,69,121)"},
    {"trailing methyl", "CH3-CH(Br)-CH3",
     "C(195,90) H(230,90) H(195,50) H(195,130) L(199,75,199,90) L(210,104,225,104) L(199,136,199,121)"},
};
INSTANTIATE_TEST_SUITE_P(ChainGroup, RuleExample, ::testing::ValuesIn(kChainGroupRules));

const Example kCarbonRules[] = {
    {"ring", "(C6H6)-CH2-(Br)",
     "L(43,104,63,139) L(63,139,103,139) L(103,139,123,104) L(123,104,103,69) L(103,69,63,69)"
     " L(63,69,43,104) O(83,104,25)"},
    {"nitrile", "CH3-CN",
     "C(130,90) N(170,90) L(145,102,164,102) L(145,105,164,105) L(145,108,164,108) L(183,98,183,111)"},
    {"carbonyl twice", "CH3-CO-CO-CH3",
     "C(130,90) O(130,47) L(132,74,132,93) L(136,74,136,93) L(130,52,125,61) L(139,52,144,61)"
     " L(147,104,187,104)"
     " C(195,90) O(195,47) L(197,74,197,93) L(201,74,201,93) L(195,52,190,61) L(204,52,209,61)"},
    {"carbonyl at the end of the string", "CH3-CO", "C(130,90) O(130,47)"},
    {"ester", "H-COO-CH3",
     "C(85,90) O(85,47) O(127,90) L(87,74,87,93) L(91,74,91,93) L(100,104,120,104) L(128,95,135,95)"
     " L(128,115,135,115) L(85,52,80,61) L(94,52,99,61)"},
    {"ester at the end of the string", "CH3-COO", "C(130,90) O(130,47) O(172,90)"},
    {"before and after a triple bond", "CH3-C#C-CH3",
     "C(130,90) L(144,102,184,102) L(144,105,184,105) L(144,108,184,108) C(190,90)"},
    // X = 75 after the far carbon: the stroke of the next '-'.
    {"after triple bond moves X by +45", "CH3-C#C-CH3", "C(190,90) L(207,104,247,104)"},
    {"triple bond drawn twice at the end", "CH3-CH2-C#CH",
     "C(192,90) L(206,102,246,102) L(206,105,246,105) L(206,108,246,108)"
     " H(292,90) C(252,90) L(267,104,282,104) L(206,102,246,102) L(206,105,246,105) L(206,108,246,108)"},
    {"between double bonds", "CH2=C=CH2", "C(130,90) L(147,102,187,102) L(147,106,187,106)"},
    // A ring's side groups come before its hexagon, each a stroke from its
    // corner and its label; the scan then goes on at the ring's ')' with the
    // cursor where the ring alone leaves it: the next bond as after "(C6H6)".
    // A group of more than one atom is drawn atom by atom, outwards from
    // its corner, its O and N with their lone-pair strokes; a halogen
    // stands as its letters.
    {"halogens at a lower and an upper corner, as labels", "CH3-(C6H6/3Br/6Cl)",
     "L(183,141,183,156) Br(179,149) L(143,67,143,52) Cl(139,28) L(123,104,143,139)"},
    {"methyl and amino groups at corners, as the chain's branches", "CH3-(C6H6/3CH3/6NH2)",
     "L(183,141,183,156) C(179,149) H(219,149) H(139,149) H(179,189) L(195,163,210,163) L(155,163,170,163)"
     " L(183,177,183,192) L(143,67,143,52) N(139,28) H(164,-7) H(114,-7) L(152,31,162,16) L(132,31,122,16)"
     " L(123,104,143,139)"},
    {"hydroxyl at a lower left corner: H outwards, lone pairs inwards and below", "CH3-(C6H6/2OH)",
     "L(143,141,143,156) O(139,149) H(109,149) L(133,163,122,163) L(151,159,151,166) L(146,174,139,174)"
     " L(123,104,143,139) L(143,139,183,139)"},
    {"hydroxyl at an upper right corner: the mirror image", "CH3-(C6H6/5OH)",
     "L(183,67,183,52) O(179,28) H(209,28) L(193,42,204,42) L(175,46,175,39) L(180,31,187,31)"
     " L(123,104,143,139)"},
    {"carboxyl at a corner: C=O beyond the carbon, O-H outwards", "CH3-(C6H6/3COOH)",
     "L(183,141,183,156) C(179,149) O(179,192) O(214,149) H(244,149) L(181,174,181,193) L(185,174,185,193)"
     " L(179,215,174,206) L(188,215,193,206) L(194,163,208,163) L(228,163,239,163) L(215,154,222,154)"
     " L(215,174,222,174)"},
    {"acetoxy at a corner: the ester O, its carbon inwards with C=O beyond, then the methyl", "CH3-(C6H6/3OCOCH3)",
     "L(183,141,183,156) O(179,149) C(139,149) O(139,192) C(99,149) H(99,109) H(64,149) H(99,189)"
     " L(191,159,191,166) L(179,174,186,174) L(173,163,154,163) L(141,174,141,193) L(145,174,145,193)"
     " L(139,215,134,206) L(148,215,153,206) L(132,163,114,163) L(103,134,103,149) L(91,163,76,163)"
     " L(103,177,103,192) L(123,104,143,139)"},
    {"ring side group moves the scan past itself", "CH3-(C6H6/5Cl)-CH3",
     "L(183,67,183,52) Cl(179,28) L(123,104,143,139) L(143,139,183,139) L(183,139,203,104) L(203,104,183,69)"
     " L(183,69,143,69) L(143,69,123,104) O(163,104,25) L(203,104,243,104) C(251,90)"},
};
INSTANTIATE_TEST_SUITE_P(Carbon, RuleExample, ::testing::ValuesIn(kCarbonRules));

// Each is followed by the next bond's stroke, which shows the cursor's move.
const Example kChainAtomRules[] = {
    {"ether oxygen", "CH3-O-CH3", "O(130,90) L(131,95,138,95) L(131,115,138,115) L(144,104,184,104) C(192,90)"},
    {"ester from the alcohol's side", "CH3-OOC-CH=CH2",
     "O(130,90) C(172,90) O(172,47) L(131,95,138,95) L(131,115,138,115) L(145,104,166,104) L(174,74,174,93)"
     " L(178,74,178,93) L(172,52,167,61) L(181,52,186,61) L(187,104,227,104)"},
    {"nitrogen with hydrogen in the chain", "CH3-NH-CH3",
     "N(130,90) H(130,130) L(134,116,134,131) L(144,104,184,104) C(192,90)"},
    {"azo nitrogens", "(C6H6)-N=N-(C6H6)",
     "L(123,104,163,104) N(171,90) L(185,102,225,102) L(185,106,225,106) N(233,90) L(247,104,287,104)"
     " L(288,104,308,139)"},
    {"ring bond after the alcohol side's ester", "(C6H6)-CH2-OOC-(C6H6)",
     "L(281,74,281,93) L(275,52,270,61) L(284,52,289,61) L(290,104,330,104) L(331,104,351,139)"},
    {"ring bond after an ether oxygen", "CH3-O-(C6H6)", "L(144,104,184,104) L(185,104,205,139)"},
};
INSTANTIATE_TEST_SUITE_P(ChainAtom, RuleExample, ::testing::ValuesIn(kChainAtomRules));

const Example kTerminalAndLeadingRules[] = {
    {"terminal hydrogen", "H-CH(OH)-CH(OH)-H", "H(185,90)"},
    {"leading hydrogen", "H-COOH", "H(50,90) L(63,104,78,104) C(85,90)"},
    {"leading nitrogen", "(NH2)-CH2-CH2-CH2-CH2-CH2-CH2-(NH2)",
     "N(85,90) H(45,120) H(45,60) L(61,78,81,98) L(61,131,81,111) L(102,104,142,104)"},
    {"leading oxygen", "(OH)-(CH2)-(C6H6)-(OH)",
     "H(45,90) O(75,90) L(58,104,69,104) L(90,104,106,104) L(76,95,83,95) L(76,115,83,115)"},
    // Before a ring the cursor stays 20 pixels further right: the ring's left
    // corner meets the oxygen's bond.
    {"leading oxygen before a ring", "(OH)-(C6H6)-CH3",
     "H(45,90) O(75,90) L(58,104,69,104) L(90,104,106,104) L(76,95,83,95) L(76,115,83,115) L(105,104,125,139)"},
    {"leading nitro group", "(NO2)-CH3",
     "N(85,90) O(45,60) O(45,120) L(61,78,81,98) L(57,82,77,102) L(61,131,81,111) L(92,92,98,92) L(95,89,95,95)"
     " L(36,124,42,124) L(46,65,53,65) L(41,70,41,77) L(46,145,53,145) L(41,130,41,137) L(59,130,59,137)"
     " L(102,104,142,104) C(150,90)"},
    {"leading chlorine", "(Cl)-CH2-CH2-CH2-CHO", "Cl(45,90) L(68,104,83,104) C(92,90)"},
    {"leading iodine", "(I)-CH2-CH(CH3)-CH3", "I(60,90) L(68,104,83,104) C(92,90)"},
    {"leading fluorine", "(F)-CH2-CH2-(OH)", "F(60,90) L(68,104,83,104) C(92,90)"},
    {"no leading group before a ring", "(C6H6)-CH2-(Br)", "L(43,104,63,139)"},
};
INSTANTIATE_TEST_SUITE_P(TerminalAndLeading, RuleExample, ::testing::ValuesIn(kTerminalAndLeadingRules));

const Example kBondCharRules[] = {
    {"single bond stroke", "CH2=CH-CH=CH-CH=CH2", "L(147,104,187,104)"},
    {"stroke after a halogen inside the string", "CH3-CH(Br)-CH3", "L(147,104,187,104)"},
    {"side nitrogen", "CH3-CH2-CH2-(NH2)",
     "N(254,90) H(292,120) H(292,60) L(266,98,286,78) L(266,111,286,131) L(206,104,246,104)"},
    {"side nitrogen takes every text from the string", "(C6H6)-(NN)-(C6H6)", "N(171,90) N(209,120) N(209,60)"},
    {"side nitro group", "CH3-CH2-(NO2)",
     "N(192,90) O(230,60) O(230,120) L(202,95,222,75) L(206,98,226,78) L(204,111,224,131) L(185,92,191,92)"
     " L(188,89,188,95) L(242,124,247,124) L(231,65,238,65) L(244,70,244,77) L(231,145,238,145)"
     " L(244,130,244,137) L(226,130,226,137) L(144,104,184,104)"},
    {"side oxygen", "CH3-CH=CH-CH2-(OH)",
     "O(297,90) H(327,90) L(322,104,311,104) L(275,104,291,104) L(298,95,305,95) L(298,115,305,115)"},
    {"side thiol, as the side oxygen", "CH3-CH2-(SH)",
     "S(167,90) H(197,90) L(192,104,181,104) L(145,104,161,104) L(168,95,175,95) L(168,115,175,115)"},
    {"side bromine", "CH2=CH-CH2-(Br)", "Br(232,90) L(211,104,226,104)"},
    {"side chlorine", "CH3-CH2-CO-CH2-(Cl)", "Cl(294,90) L(273,104,288,104)"},
    {"side fluorine", "CH3-(F)", "F(105,90) L(84,104,99,104)"},
    {"ring bond after CH3", "CH3-(C6H6)-CH2-CH2-CH2-CH3", "L(69,136,69,121) L(82,104,122,104) L(123,104,143,139)"},
    {"ring bond after COOH", "COOH-(C6H6)-COOH", "L(81,75,89,75) L(132,104,172,104) L(173,104,193,139)"},
    {"ring bond after a ring", "(C6H6)-(C6H6)", "O(83,104,25) L(123,104,163,104)"},
    {"ring bond after NH2", "(NH2)-(C6H6)-COOH", "L(61,131,81,111) L(102,104,142,104)"},
    {"ring bond after an oxygen group, reading position 0", "CHO-(C6H6)-(NH)-CO-CH3",
     "L(26,140,26,150) L(82,104,122,104)"},
    {"no ring bond after a CH2", "(Cl)-COO-CH2-(C6H6)", "L(201,76,201,91) L(252,104,272,139)"},
    {"double bond", "CH2=CH-CH=CH-CH=CH2", "L(82,102,122,102) L(82,106,122,106)"},
    {"terminal triple bond", "CH3-CH2-C#CH", "H(292,90) C(252,90) L(267,104,282,104)"},
};
INSTANTIATE_TEST_SUITE_P(BondChar, RuleExample, ::testing::ValuesIn(kBondCharRules));

// A leading "(OH)" before a group written without a parenthesis: the group
// stands at the end of the oxygen's bond, as the catalogue's "(OH)-(CH2"
// draws it, with no second stroke through the oxygen.
TEST(LeadingOxygen, DrawsTheNextGroupAsAfterAParenthesis) {
    const std::pair<const char*, const char*> cases[] = {
        {"(OH)-CH2-CH3", "(OH)-(CH2-CH3"},
        {"(OH)-CH3", "(OH)-(CH3"},
        {"(OH)-CH2-CH(OH)-CH2-(OH)", "(OH)-(CH2-CH(OH)-CH2-(OH)"},
        {"(OH)-CH(OH)-CH3", "(OH)-(CH(OH)-CH3"},
        {"(OH)-CO-CH3", "(OH)-(CO-CH3"},
        {"(SH)-CH2-CH3", "(SH)-(CH2-CH3"},
    };
    for (const auto& [written, asDrawn] : cases) EXPECT_EQ(Draw(written), Draw(asDrawn)) << written;
    EXPECT_EQ(Draw("(OH)-CH2-CH3"), Calls("H(45,90) O(75,90) L(58,104,69,104) L(90,104,106,104) L(76,95,83,95)"
                                          " L(76,115,83,115) C(112,90) H(112,50) H(112,130) L(116,116,116,131)"
                                          " L(116,76,116,91) L(126,104,166,104) C(174,90) H(209,90) H(174,50)"
                                          " H(174,130) L(178,75,178,90) L(189,104,204,104) L(178,136,178,121)"));
}

// Places where a bond character draws nothing at all.
struct Silent {
    const char* formula;
    int position;
};

// Names the case in test output (without it the printer would dump the
// struct's bytes, padding included).
void PrintTo(const Silent& silent, std::ostream* os) { *os << silent.formula << " at " << silent.position; }

class SilentBond : public ::testing::TestWithParam<Silent> {};

TEST_P(SilentBond, DrawsNoStroke) {
    // Drawing the string with that one byte made inert must give the same calls.
    std::string formula = Formula(GetParam().formula);
    const auto drawn = Draw(formula);
    formula[static_cast<size_t>(GetParam().position - 1)] = '.';
    EXPECT_EQ(Draw(formula), drawn);
}

INSTANTIATE_TEST_SUITE_P(BondChar, SilentBond,
                         ::testing::Values(Silent{"(Br)-CH2-CH=CH-CH=CH-CH2-(Br)", 5},
                                           Silent{"(I)-CH2-CH(CH3)-CH3", 4}, Silent{"H-COOH", 2},
                                           Silent{"(Br)-(C6H6)-(Br)", 5}, Silent{"(Cl)-COO-CH2-(C6H6)", 13},
                                           Silent{"(OH)-(CH2)-(C6H6)-(OH)", 5}, Silent{"(OH)-((C6H6)-(OH)", 5},
                                           Silent{"CH3-C", 4}));

}  // namespace
}  // namespace molvana::test
