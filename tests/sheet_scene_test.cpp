// The Präsentation sheet as the core lays it out for a screen: both
// structures at one scale, as large as their halves allow, each within its
// half below its heading; the Steckbrief's letters at least 0.6 times the
// element letters; every catalogue structure inside its room on the
// projector sizes schools have.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/pair_facts.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/scene/presentation_sheet.h"
#include "core/scene/svg_pictures.h"
#include "core/text/cp1252.h"
#include "svg_elements.h"

namespace molvana::test {
namespace {

const Compound& Named(const char* utf8) {
    for (const Compound& compound : Compounds())
        if (Cp1252ToUtf8(compound.name) == utf8) return compound;
    throw std::logic_error(utf8);
}

struct Box {
    double left, top, right, bottom;
};

// Where a half's structure lands on the screen.
Box ScaledInk(const PresentationLayout& layout, const PresentedHalf& half) {
    const double s = layout.structureScale;
    return {half.cursorX + s * half.ink.left, half.cursorY + s * half.ink.top, half.cursorX + s * half.ink.right,
            half.cursorY + s * half.ink.bottom};
}

// The label font's line (ascent and descent, 15 pixels) at the structures' scale.
double LetterHeight(const PresentationLayout& layout) { return 15 * layout.structureScale; }

struct Screen {
    int width, height;
};
const Screen kScreens[] = {{1024, 768}, {1280, 800}, {1920, 1080}, {1080, 810}, {390, 844}};

// Each structure inside its room, the room below its heading's line, the
// block below the room and above the half's end, and the two halves apart.
void ExpectEverythingInItsPlace(const PresentationLayout& layout, bool withFacts) {
    const double slack = 1.5;  // rounding of the cursor and the room
    for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
        const Box ink = ScaledInk(layout, *half);
        EXPECT_GE(ink.left, half->left - slack);
        EXPECT_LE(ink.right, half->left + half->width + slack);
        EXPECT_GE(ink.top, half->roomTop - slack);
        EXPECT_LE(ink.bottom, half->roomTop + half->roomHeight + slack);
        EXPECT_GE(half->roomTop, half->headingTop + layout.headingHeight);
        if (withFacts) EXPECT_GE(half->factsTop, half->roomTop + half->roomHeight);
    }
    const int32_t upperEnd = withFacts ? layout.upper.factsTop + 3 * layout.factsLineHeight
                                       : layout.upper.roomTop + layout.upper.roomHeight;
    if (layout.sideBySide) EXPECT_LE(layout.upper.left + layout.upper.width, layout.lower.left);
    else EXPECT_LE(upperEnd, layout.lower.headingTop);
    const int32_t lowerEnd = withFacts ? layout.lower.factsTop + 3 * layout.factsLineHeight
                                       : layout.lower.roomTop + layout.lower.roomHeight;
    EXPECT_LE(lowerEnd, withFacts ? layout.relationTop : layout.height);
    if (withFacts) EXPECT_LE(layout.relationTop + layout.relationHeight, layout.height);
}

TEST(PresentationSheet, BothStructuresAtOneScaleAsLargeAsTheirHalvesAllow) {
    struct Pair {
        const char* upper;
        const char* lower;
    };
    const Pair pairs[] = {{"Methan", "Ethan"},
                          {"Ethanol", "1-Propanol"},
                          {"Milchs\u00e4ure", "Benzoes\u00e4ure"},
                          {"(Z)-Octadec-9-ens\u00e4ure", "Hexadecans\u00e4ure"}};
    for (const Screen screen : kScreens) {
        for (const Pair& names : pairs) {
            for (const bool withFacts : {false, true}) {
                SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " + names.upper +
                             (withFacts ? " with facts" : ""));
                const CompoundPair pair{Named(names.upper), Named(names.lower)};
                const PresentationLayout layout = LayOutPresentation(pair, withFacts, screen.width, screen.height);
                ExpectEverythingInItsPlace(layout, withFacts);

                // As large as the halves allow: a structure reaches its
                // half's width or its room's height, or the letters have
                // reached their largest size.
                bool fills = 13 * layout.structureScale >= 0.1 * screen.height - 0.01;
                for (const PresentedHalf* half : {&layout.upper, &layout.lower}) {
                    const Box ink = ScaledInk(layout, *half);
                    fills = fills || ink.right - ink.left >= half->width - 2 ||
                            ink.bottom - ink.top >= half->roomHeight - 2;
                }
                EXPECT_TRUE(fills) << layout.structureScale;

                // The Steckbrief's letters beside the element letters.
                if (withFacts) EXPECT_GE(layout.factsScale, 0.6 * layout.structureScale);
            }
        }
    }
}

// A small pair on a 4:3 projector reaches the back row: element letters of
// at least 4 % of the screen's height.
TEST(PresentationSheet, SmallPairsReachFourPercentOfTheScreen) {
    for (const bool withFacts : {false, true}) {
        for (const auto& [upper, lower] : {std::pair{"Methan", "Ethan"}, std::pair{"Ethanol", "Methanol"}}) {
            SCOPED_TRACE(upper);
            const PresentationLayout layout =
                LayOutPresentation({Named(upper), Named(lower)}, withFacts, 1024, 768);
            EXPECT_GE(LetterHeight(layout), 0.04 * 768);
        }
    }
}

// Every catalogue structure, shown in both halves, stays inside its room
// and its half on the projector sizes, with and without the Steckbrief.
TEST(PresentationSheet, EveryCompoundLiesInsideItsHalf) {
    for (const Screen screen : {Screen{1024, 768}, Screen{1920, 1080}}) {
        for (const bool withFacts : {false, true}) {
            for (const Compound& compound : Compounds()) {
                SCOPED_TRACE(Cp1252ToUtf8(compound.name) + " at " + std::to_string(screen.width));
                const PresentationLayout layout =
                    LayOutPresentation({compound, compound}, withFacts, screen.width, screen.height);
                ExpectEverythingInItsPlace(layout, withFacts);
                if (HasFailure()) return;
            }
        }
    }
}

// The SVG sheet: the screen's size, each name in the heading style, both
// structures in groups of one scale, and with the Steckbrief its lines in
// black and the relation in bold.
TEST(PresentationSheet, TheSvgSheetHasTheScreensSizeAndOneStructureScale) {
    const CompoundPair pair{Named("1-Butanol"), Named("2-Butanol")};
    for (const bool withFacts : {false, true}) {
        SCOPED_TRACE(withFacts);
        const std::string svg = PresentationSheetSvg(pair, withFacts, 1024, 768);
        EXPECT_NE(svg.find("width=\"1024\" height=\"768\""), std::string::npos);
        std::vector<std::string> headings;
        bool relationShown = false;
        for (const SvgElement& element : SvgElements(svg)) {
            if (element.name != "text") continue;
            if (element.attributes.at("fill") == "#000080") headings.push_back(element.text);
            if (element.text == "Isomere: beide C\u2084H\u2081\u2080O")
                relationShown = element.attributes.count("font-weight") && element.attributes.at("fill") == "#000000";
        }
        EXPECT_EQ(headings, (std::vector<std::string>{"1-Butanol", "2-Butanol"}));
        const PresentationLayout layout = LayOutPresentation(pair, withFacts, 1024, 768);
        // Two groups hold the structures, both at the layout's one scale.
        int structureGroups = 0;
        const std::regex group("<g transform=\"matrix\\(([0-9.]+) 0 0 ");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator(); ++it)
            if (std::abs(std::stod((*it)[1]) - layout.structureScale) < 1e-6) ++structureGroups;
        EXPECT_EQ(structureGroups, 2) << svg;
        EXPECT_EQ(svg.find("#606060"), std::string::npos);  // no grey: black for the back row
        EXPECT_EQ(relationShown, withFacts);
    }
}

// The drawing area keeps the Steckbrief's lines of the pair it drew last;
// each change of either compound or of a name that fixes a stereoisomer
// must bring its own lines.
TEST(DrawingAreaScene, TheSteckbriefFollowsEveryChangeOfThePair) {
    const CompoundPair z{{"CH3-CH=CH-CH3", "(Z)-But-2-en"}, {"CH3-CH=CH-CH3", "(E)-But-2-en"}};
    const CompoundPair unnamed{{"CH3-CH=CH-CH3", ""}, {"CH3-CH=CH-CH3", ""}};
    ASSERT_NE(RelationLine(FactsOfPair(z)), RelationLine(FactsOfPair(unnamed)));
    const std::vector<CompoundPair> shown = {
        {{"CH3-CH2-OH", ""}, {"CH3-O-CH3", ""}},
        {{"CH3-CH2-OH", ""}, {"CH3-CH2-CH2-OH", ""}},
        {{"CH3-CH2-CH2-OH", ""}, {"CH3-CH2-OH", ""}},
        z,
        unnamed,
        z,
    };
    for (const CompoundPair& pair : shown) {
        SCOPED_TRACE(pair.upper.formula + " / " + pair.lower.formula + " " + pair.upper.name);
        const std::string svg =
            DrawingAreaSvg(pair.upper.formula, pair.lower.formula, true, pair.upper.name, pair.lower.name);
        const PairFacts facts = FactsOfPair(pair);
        std::vector<std::string> lines = FactsBlockLines(facts.upper, StereoDescriptorOf(pair.upper.name));
        const std::vector<std::string> lower = FactsBlockLines(facts.lower, StereoDescriptorOf(pair.lower.name));
        lines.insert(lines.end(), lower.begin(), lower.end());
        lines.push_back(RelationLine(facts));
        for (const std::string& line : lines) EXPECT_NE(svg.find(">" + line + "<"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace molvana::test
