// A structure wider than its pane is drawn smaller, as one, about its start
// cursor, so that it ends where the caption ends; every other structure is
// drawn as before, at its own size.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "core/scene/scene_style.h"
#include "core/scene/scene.h"
#include "core/scene/sheet_geometry.h"
#include "core/scene/structure_extent.h"
#include "core/scene/svg_canvas.h"
#include "core/scene/svg_pictures.h"
#include "core/text/cp1252.h"
#include "svg_elements.h"

namespace molvana::test {
namespace {

constexpr int32_t kFitRight = kPaneWidth - kCaptionRightMargin;

// A chain of `carbons` carbons ending in a carboxyl group: 18 is stearic acid.
std::string FattyAcid(int carbons) {
    std::string formula = "CH3-";
    for (int i = 2; i < carbons; ++i) formula += "CH2-";
    return formula + "COOH";
}

struct Matrix {
    double scale;
    double dx;
    double dy;
};

// The transform of the document's one scaled group.
Matrix GroupMatrix(const std::string& svg) {
    const size_t at = svg.find("<g transform=\"matrix(");
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return {1, 0, 0};
    std::istringstream in(svg.substr(at + 21));
    double a, b, c, d, e, f;
    in >> a >> b >> c >> d >> e >> f;
    EXPECT_EQ(a, d);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0);
    return {a, e, f};
}

// Only the fatty acids run past the caption's end at their own size; every
// other catalogue row, and every short chain, is drawn as before.
TEST(PaneFit, OnlyStructuresWiderThanThePaneAreScaled) {
    std::vector<std::string> scaled;
    for (const Compound& compound : Compounds()) {
        const bool fits = StructureRight(compound.formula, kPaneStartX, kPaneBaseLine) <= kFitRight;
        const bool grouped = PaneSvg(compound.formula).find("<g") != std::string::npos;
        EXPECT_EQ(FitFactor(compound.formula, kPaneWidth) == 1, fits) << compound.formula;
        EXPECT_EQ(grouped, !fits) << compound.formula;
        if (!fits) scaled.push_back(Cp1252ToUtf8(compound.name));
    }
    EXPECT_EQ(scaled, (std::vector<std::string>{"Hexadecans\u00e4ure", "Palmitins\u00e4ure", "Octadecans\u00e4ure",
                                                "Stearins\u00e4ure", "(Z)-Octadec-9-ens\u00e4ure", "\u00d6ls\u00e4ure"}));
    for (const char* formula : {"", "CH4", "CH3-CH2-OH", "-", "((((("})
        EXPECT_EQ(FitFactor(formula, kPaneWidth), 1) << formula;
}

TEST(PaneFit, ALongChainIsScaledAboutItsStartToEndAtTheCaptionsEnd) {
    const struct {
        int carbons;
        int width;
    } cases[] = {{18, kPaneWidth}, {30, kPaneWidth}, {18, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.carbons << " carbons, " << c.width << " wide");
        const std::string formula = FattyAcid(c.carbons);
        const double factor = FitFactor(formula, c.width);
        ASSERT_LT(factor, 1);
        // The scaled extent ends exactly at the caption's right end.
        const int64_t right = StructureRight(formula, kPaneStartX, kPaneBaseLine);
        EXPECT_NEAR(kPaneStartX + (right - kPaneStartX) * factor, c.width - kCaptionRightMargin, 1e-9);
    }
    EXPECT_LT(FitFactor(FattyAcid(30), kPaneWidth), FitFactor(FattyAcid(18), kPaneWidth));
}

// With the Steckbrief, a structure that would reach down into its block (an
// ethyl branch hangs below every catalogue structure) is drawn smaller, to
// end at the block's top; without it, and for every catalogue structure, at
// its own size.
TEST(PaneFit, WithTheSteckbriefADeepStructureEndsAboveTheBlock) {
    const std::string ethyl = "CH3-CH2-CH(C2H5)-CH2-CH3";
    EXPECT_EQ(PaneSvg(ethyl).find("<g"), std::string::npos);
    const Matrix m = GroupMatrix(PaneSvg(ethyl, true));
    EXPECT_NEAR(kPaneBaseLine + StructureInk(ethyl).bottom * m.scale, kFactsTop, 1e-3);
    EXPECT_NEAR(m.dy, kPaneBaseLine * (1 - m.scale), 1e-4);
    for (const Compound& compound : Compounds())
        if (FitFactor(compound.formula, kPaneWidth) == 1)
            EXPECT_EQ(PaneSvg(compound.formula, true).find("<g"), std::string::npos) << compound.formula;
}

// A pane keeps the scales of the panes drawn last; each pane below follows
// one that differs from it in one thing only, and must come out as it does
// drawn first in a thread of its own, where nothing is kept.
TEST(PaneFit, AKeptScaleFollowsTheFormulaTheWidthAndTheSteckbrief) {
    const std::string ethyl = "CH3-CH2-CH(C2H5)-CH2-CH3";
    const struct {
        std::string formula;
        int32_t width;
        bool roomForFacts;
    } panes[] = {
        {FattyAcid(18), kPaneWidth, false}, {FattyAcid(18), 400, false},    {FattyAcid(20), 400, false},
        {ethyl, kPaneWidth, false},         {ethyl, kPaneWidth, true},      {ethyl, 300, true},
        {FattyAcid(18), kPaneWidth, false}, {FattyAcid(18), kPaneWidth, true},
    };
    const auto pane = [](const std::string& formula, int32_t width, bool roomForFacts) {
        SvgCanvas canvas(width, kPaneHeight);
        canvas.UseLabelFont();
        DrawPane(canvas, formula, 0, width, CaptionStyle::kFormulaString, roomForFacts);
        return canvas.Document();
    };
    for (const auto& p : panes) {
        SCOPED_TRACE(::testing::Message() << p.formula << ", " << p.width << " wide, Steckbrief " << p.roomForFacts);
        std::string alone;
        std::thread([&] { alone = pane(p.formula, p.width, p.roomForFacts); }).join();
        EXPECT_EQ(pane(p.formula, p.width, p.roomForFacts), alone);
    }
}

// An ethyl group turned upwards would reach above the pane's top: the
// structure is moved down to start where the catalogue's highest ones
// start, and drawn smaller where it would then reach past the upper pane's
// bottom or, with the Steckbrief, into its block. No catalogue structure
// moves.
TEST(PaneFit, AStructureReachingAboveThePaneIsMovedDownIntoIt) {
    const std::string diethyl = "CH3-CH2-CH(C2H5)-CH(C2H5)-CH2-CH3";
    const FontStyle label = StyleOf(TextStyle::kLabel);
    for (const bool withFacts : {false, true}) {
        SCOPED_TRACE(withFacts ? "with the Steckbrief" : "without it");
        const std::string svg = DrawingAreaSvg(diethyl, "CH4", withFacts);
        const Matrix m = GroupMatrix(svg);
        const std::string group = svg.substr(svg.find("<g "), svg.find("</g>") - svg.find("<g "));
        double top = 1e9, bottom = -1e9;
        for (const SvgElement& e : SvgElements(group)) {
            for (const char* key : {"y", "y1", "y2"}) {
                if (!e.attributes.count(key)) continue;
                const double y = m.dy + m.scale * std::stod(e.attributes.at(key));
                top = std::min(top, y);
                bottom = std::max(bottom, e.name == "text" ? y + m.scale * (label.ascent + label.descent) : y);
            }
        }
        EXPECT_GE(top, kStructureTop);
        EXPECT_LT(top, kStructureTop + 2);
        EXPECT_LE(bottom, withFacts ? kFactsTop : PaneOffset(kDrawingAreaHeight));
        EXPECT_GT(m.scale, 0.6);
    }
    for (const Compound& compound : Compounds())
        for (const bool withFacts : {false, true})
            EXPECT_EQ(PlaceStructure(compound.formula, kPaneWidth, withFacts).baseLine, kPaneBaseLine)
                << compound.formula;
}

// In the picture, every stroke and letter of the structure lies in one group
// whose transform keeps the start cursor where it is; the caption follows
// the group, unscaled, where an unscaled pane puts it.
TEST(PaneFit, ThePictureScalesTheStructureAsOneAndLeavesTheCaption) {
    const std::string formula = FattyAcid(18);
    const std::string svg = PaneSvg(formula);
    const Matrix m = GroupMatrix(svg);
    // The document writes six decimals.
    EXPECT_NEAR(m.scale, FitFactor(formula, kPaneWidth), 1e-6);
    EXPECT_NEAR(m.dx, kPaneStartX * (1 - m.scale), 1e-4);
    EXPECT_NEAR(m.dy, kPaneBaseLine * (1 - m.scale), 1e-4);

    const std::string group = svg.substr(svg.find("<g "), svg.find("</g>") - svg.find("<g "));
    const std::vector<SvgElement> inside = SvgElements(group);
    const std::vector<SvgElement> all = SvgElements(svg);
    ASSERT_EQ(all.size(), inside.size() + 1);
    EXPECT_EQ(std::count_if(inside.begin(), inside.end(), [](const SvgElement& e) { return e.text == "C"; }), 18);
    EXPECT_EQ(all.back().ToString(), "text x=690 y=20 " + formula);
    EXPECT_EQ(all.back().attributes.at("text-anchor"), "end");

    double rightmost = 0;
    for (const SvgElement& e : inside)
        for (const char* key : {"x", "x1", "x2"})
            if (e.attributes.count(key)) rightmost = std::max(rightmost, m.dx + m.scale * std::stod(e.attributes.at(key)));
    EXPECT_LE(rightmost, kFitRight);
    EXPECT_GT(rightmost, kFitRight - 40);
}

TEST(SvgCanvas, ScalesWhatFollowsInAGroupThatTheNextCallOrTheDocumentCloses) {
    SvgCanvas canvas(100, 100);
    canvas.ScaleAbout(30, 50, 0.5);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 10);
    canvas.ScaleAbout(30, 50, 1);
    canvas.ScaleAbout(0, 0, 0.125);
    canvas.TextOut(1, 2, "C");
    const std::string svg = canvas.Document();
    const std::string first = "<g transform=\"matrix(0.5 0 0 0.5 15 25)\">\n<line";
    const std::string second = "</g>\n<g transform=\"matrix(0.125 0 0 0.125 0 0)\">\n<text";
    ASSERT_NE(svg.find(first), std::string::npos) << svg;
    ASSERT_NE(svg.find(second), std::string::npos) << svg;
    EXPECT_NE(svg.find("</text>\n</g>\n</svg>\n"), std::string::npos) << svg;
}

}  // namespace
}  // namespace molvana::test
