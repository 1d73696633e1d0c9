// The Präsentation sheet as the core lays it out, in its own coordinates:
// each pane's heading on its band, the pane's drawing moved below it, and
// with the Steckbrief each block at the place the window gives it in its
// pane and the relation once at the foot.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/text/cp1252.h"
#include "core/scene/sheet_geometry.h"
#include "core/scene/svg_pictures.h"
#include "svg_elements.h"

namespace molvana::test {
namespace {

std::vector<SvgElement> Moved(std::vector<SvgElement> elements, int down) {
    for (SvgElement& e : elements)
        for (const char* key : {"y", "y1", "y2", "cy"})
            if (e.attributes.count(key)) e.attributes[key] = std::to_string(std::stoi(e.attributes[key]) + down);
    return elements;
}

std::vector<std::string> Strings(const std::vector<SvgElement>& elements) {
    std::vector<std::string> out;
    for (const SvgElement& e : elements) out.push_back(e.ToString());
    return out;
}

const Compound& Named(const char* utf8) {
    for (const Compound& compound : Compounds())
        if (Cp1252ToUtf8(compound.name) == utf8) return compound;
    throw std::logic_error(utf8);
}

TEST(PresentationSheet, HeadingsOverThePanesAndWithTheSteckbriefItsLines) {
    const CompoundPair pair{Named("1-Butanol"), Named("2-Butanol")};
    for (const bool withFacts : {false, true}) {
        SCOPED_TRACE(withFacts);
        const std::string svg = PresentationSheetSvg(pair, withFacts);
        EXPECT_NE(svg.find("width=\"710\" height=\"" + std::to_string(SheetHeight(withFacts)) + "\""),
                  std::string::npos);
        EXPECT_EQ(SheetHeight(withFacts), withFacts ? 658 : 502);

        std::vector<std::string> expected;
        for (const SheetPane pane : {SheetPane::kUpper, SheetPane::kLower}) {
            const Compound& compound = pane == SheetPane::kUpper ? pair.upper : pair.lower;
            const int bandTop = SheetBandTop(pane, withFacts);
            expected.push_back("text x=30 y=" + std::to_string(bandTop + 22) + ".5 " + Cp1252ToUtf8(compound.name));
            for (const std::string& e : Strings(Moved(SvgElements(PaneSvg(compound.formula, withFacts)),
                                                      SheetPaneTop(pane, withFacts))))
                expected.push_back(e);
        }
        if (withFacts)
            expected.push_back("text x=20 y=" +
                               std::to_string(SheetPaneTop(SheetPane::kLower, true) + kRelationTopInPane) +
                               " Isomere: beide C\u2084H\u2081\u2080O");
        EXPECT_EQ(Strings(SvgElements(svg)), expected);
    }
    // Everything the sheet shows lies on it: the shown rows, the blocks and
    // the relation's line.
    EXPECT_LE(SheetPaneTop(SheetPane::kLower, true) + kRelationTopInPane + kFactsLineHeight, SheetHeight(true));
    EXPECT_EQ(SheetPaneTop(SheetPane::kLower, false) + kShownPaneBottom, SheetHeight(false));
}

}  // namespace
}  // namespace molvana::test
