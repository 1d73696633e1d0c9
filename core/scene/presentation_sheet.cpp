#include "core/scene/presentation_sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/catalogue/pair_facts.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/scene/pane.h"
#include "core/scene/scene_style.h"
#include "core/text/cp1252.h"

namespace molvana {

namespace {

// The sheet's sizes as shares of the screen's height (the margin of its
// shorter side), so that it reads alike on every projector.
constexpr double kMarginShare = 0.018;
constexpr double kHeadingShare = 0.045;   // the heading font's pixel size
constexpr double kFactsShare = 0.03;      // the Steckbrief's and captions' least font size
constexpr double kRelationShare = 0.042;  // the relation's font size
// The element letters grow no larger than this font size: a small molecule
// such as methane fills its half without turning into a poster.
constexpr double kLargestLetterShare = 0.1;
// The Steckbrief's letters beside the element letters, at the least.
constexpr double kFactsToLetters = 0.65;
constexpr int32_t kFactsLines = 3;

constexpr FontStyle kLabelFont = StyleOf(TextStyle::kLabel);
constexpr double kLabelLineHeight = kLabelFont.ascent + kLabelFont.descent;
// A line of facts: as the window spaces its blocks, 16 pixels to 13.
constexpr double kFactsLineSpacing = 16.0 / 13.0;

int32_t Round(double value) { return static_cast<int32_t>(std::lround(value)); }

// The largest scale at which a structure of `ink` fits `room` pixels, or
// no bound for an empty box.
double ScaleToFit(int64_t ink, double room) {
    return ink > 0 ? room / static_cast<double>(ink) : std::numeric_limits<double>::infinity();
}

// How large the structures may be, up to largestScale: each fits the
// width, and the height with the heading above it and, with the Steckbrief, the
// block below, whose letters grow with the element letters.
double StructureScale(const InkBox& upper, const InkBox& lower, double width, double height, double largestScale,
                      double factsPixels, bool withFacts) {
    double scale = largestScale;
    for (const InkBox& ink : {upper, lower}) {
        scale = std::min(scale, ScaleToFit(ink.Width(), width));
        if (!withFacts) {
            scale = std::min(scale, ScaleToFit(ink.Height(), height));
            continue;
        }
        // s * h + lines * spacing * max(least, ratio * 13 * s) <= height:
        // both the least and the growing block must fit.
        const double leastBlock = kFactsLines * kFactsLineSpacing * factsPixels;
        const double growingBlock = kFactsLines * kFactsLineSpacing * kFactsToLetters * kLabelFont.pixels;
        scale = std::min(scale, ScaleToFit(ink.Height(), height - leastBlock));
        scale = std::min(scale, height / (static_cast<double>(ink.Height()) + growingBlock));
    }
    return std::max(scale, 0.01);
}

// Text on one line that may not run past `width` pixels, drawn at `scale`
// times the style's size about its top-left corner.
void ScaledLine(SceneCanvas& canvas, int32_t x, int32_t y, int32_t width, int32_t height, double scale,
                const std::string& utf8, TextStyle style) {
    canvas.ScaleAbout(x, y, scale);
    canvas.FittedText(x, y, static_cast<int32_t>(width / scale), static_cast<int32_t>(height / scale), utf8, style);
    canvas.ScaleAbout(x, y, 1);
}

void DrawHalf(SceneCanvas& canvas, const PresentationLayout& layout, const PresentedHalf& half,
              const Compound& compound, bool withFacts, CaptionStyle captionStyle) {
    const int32_t lineWidth = half.width;
    // The caption at the right of the heading's line, in the room the name
    // leaves (a bold letter taken as a tenth wider than a regular one), and
    // in a third of the line at the least.
    const std::string caption = PaneCaptionUtf8(compound.formula, captionStyle);
    const int32_t nameWidth =
        static_cast<int32_t>(std::ceil(LabelAdvance(compound.name) * layout.headingScale *
                                       StyleOf(TextStyle::kHeading).pixels / kLabelFont.pixels * 1.1));
    const int32_t captionRoom = std::max(lineWidth / 3, lineWidth - nameWidth - layout.margin);
    const int32_t captionWidth =
        std::min(static_cast<int32_t>(std::ceil(LabelAdvance(PaneCaption(compound.formula)) * layout.captionScale)),
                 captionRoom);
    const int32_t captionLeft = half.left + half.width - captionWidth;
    ScaledLine(canvas, captionLeft, half.headingTop, captionWidth + 1, layout.headingHeight, layout.captionScale,
               caption, TextStyle::kLabel);
    ScaledLine(canvas, half.left, half.headingTop, lineWidth - captionWidth - layout.margin, layout.headingHeight,
               layout.headingScale, Cp1252ToUtf8(compound.name), TextStyle::kHeading);

    canvas.UseStructurePen();
    canvas.ScaleAbout(half.cursorX, half.cursorY, layout.structureScale);
    DrawStructure(canvas, compound.formula, half.cursorX, half.cursorY);
    canvas.ScaleAbout(half.cursorX, half.cursorY, 1);

    if (!withFacts) return;
    int32_t top = half.factsTop;
    for (const std::string& line :
         FactsBlockLines(chem::FactsOf(compound.formula), StereoDescriptorOf(compound.name))) {
        ScaledLine(canvas, half.left, top, lineWidth, layout.factsLineHeight, layout.factsScale, line,
                   TextStyle::kLabel);
        top += layout.factsLineHeight;
    }
}

}  // namespace

PresentationLayout LayOutPresentation(const CompoundPair& pair, bool withFacts, int32_t width, int32_t height) {
    PresentationLayout layout;
    layout.width = std::max(width, 1);
    layout.height = std::max(height, 1);
    const double h = layout.height;
    layout.margin = std::max(1, Round(kMarginShare * std::min<double>(layout.width, h)));
    const int32_t margin = layout.margin;
    const double headingPixels = kHeadingShare * h;
    layout.headingScale = headingPixels / StyleOf(TextStyle::kHeading).pixels;
    layout.headingHeight = Round(headingPixels * 1.25);
    const double leastFactsPixels = kFactsShare * h;
    layout.captionScale = leastFactsPixels / kLabelFont.pixels;
    const double relationPixels = kRelationShare * h;
    layout.relationScale = relationPixels / kLabelFont.pixels;
    layout.relationHeight = withFacts ? Round(relationPixels * 1.3) : 0;
    layout.upper.ink = StructureInk(pair.upper.formula);
    layout.lower.ink = StructureInk(pair.lower.formula);

    // The halves one above the other, or side by side where that lets the
    // structures grow larger (tall branched ones on a 4:3 projector). Each
    // half: margin, heading, margin, structure (and margin, block), margin;
    // with the Steckbrief the relation's line and a margin below both.
    const int32_t relationBand = withFacts ? layout.relationHeight + margin : 0;
    const int32_t sheetHeight = layout.height - relationBand;
    const auto scaleFor = [&](int32_t halfWidth, int32_t halfHeight) {
        const int32_t room = halfHeight - layout.headingHeight - (withFacts ? 4 : 3) * margin;
        return StructureScale(layout.upper.ink, layout.lower.ink, std::max(halfWidth - 2 * margin, 1),
                              std::max(room, 1), kLargestLetterShare * h / kLabelFont.pixels, leastFactsPixels,
                              withFacts);
    };
    const double stackedScale = scaleFor(layout.width, sheetHeight / 2);
    const double besideScale = scaleFor(layout.width / 2, sheetHeight);
    layout.sideBySide = besideScale > stackedScale;
    const double scale = layout.sideBySide ? besideScale : stackedScale;
    layout.structureScale = scale;
    const double factsPixels = std::max(leastFactsPixels, kFactsToLetters * kLabelFont.pixels * scale);
    layout.factsScale = factsPixels / kLabelFont.pixels;
    layout.factsLineHeight = Round(factsPixels * kFactsLineSpacing);
    const int32_t block = withFacts ? kFactsLines * layout.factsLineHeight + margin : 0;

    const int32_t halfWidth = layout.sideBySide ? layout.width / 2 : layout.width;
    const int32_t halfHeight = layout.sideBySide ? sheetHeight : sheetHeight / 2;
    const int64_t widest = std::max(layout.upper.ink.Width(), layout.lower.ink.Width());
    int32_t index = 0;
    for (PresentedHalf* half : {&layout.upper, &layout.lower}) {
        const int32_t halfLeft = layout.sideBySide ? index * halfWidth : 0;
        const int32_t halfTop = layout.sideBySide ? 0 : index * halfHeight;
        half->left = halfLeft + margin;
        half->width = halfWidth - 2 * margin;
        half->headingTop = halfTop + margin;
        // One above the other, both structures start at one left edge, the
        // wider of the two centred; side by side, each is centred in its half.
        const int64_t inkWidth = layout.sideBySide ? half->ink.Width() : widest;
        const int32_t inkLeft = half->left + Round((half->width - inkWidth * scale) / 2);
        const int32_t roomTop = half->headingTop + layout.headingHeight + margin;
        const int32_t room = halfHeight - layout.headingHeight - 3 * margin - block;
        half->cursorX = inkLeft - Round(half->ink.left * scale);
        half->cursorY = roomTop + Round((room - half->ink.Height() * scale) / 2 - half->ink.top * scale);
        half->roomTop = roomTop;
        half->roomHeight = room;
        half->factsTop = roomTop + room + margin;
        ++index;
    }
    layout.relationTop = sheetHeight;
    return layout;
}

void DrawPresentationSheet(SceneCanvas& canvas, const CompoundPair& pair, bool withFacts, int32_t width, int32_t height,
                           CaptionStyle caption) {
    const PresentationLayout layout = LayOutPresentation(pair, withFacts, width, height);
    canvas.UseLabelFont();
    DrawHalf(canvas, layout, layout.upper, pair.upper, withFacts, caption);
    DrawHalf(canvas, layout, layout.lower, pair.lower, withFacts, caption);
    if (!withFacts) return;
    ScaledLine(canvas, layout.margin, layout.relationTop, layout.width - 2 * layout.margin, layout.relationHeight,
               layout.relationScale, RelationLine(FactsOfPair(pair)), TextStyle::kStrong);
}

}  // namespace molvana
