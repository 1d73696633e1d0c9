#include "core/scene/scene.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/pair_facts.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/scene/pane.h"
#include "core/scene/sheet_geometry.h"
#include "core/scene/structure_extent.h"

namespace molvana {

namespace {

std::vector<std::string> BlockLines(std::string_view formula, std::string_view name) {
    return FactsBlockLines(chem::FactsOf(formula), StereoDescriptorOf(name));
}

// The Steckbrief of a pair: both blocks and the relation.
struct PairSteckbrief {
    std::string upper, upperName, lower, lowerName;
    std::vector<std::string> upperBlock, lowerBlock;
    std::string relation;
};

// Reading both formula strings as molecules costs more than drawing the
// whole area, and a window paints the pair it shows again and again; so
// the lines of the pair drawn last are kept until another pair is drawn.
const PairSteckbrief& SteckbriefOf(std::string_view upper, std::string_view lower, std::string_view upperName,
                                   std::string_view lowerName) {
    thread_local PairSteckbrief last;
    thread_local bool made = false;
    if (made && last.upper == upper && last.lower == lower && last.upperName == upperName &&
        last.lowerName == lowerName)
        return last;
    made = false;
    const CompoundPair pair{{std::string(upper), std::string(upperName)}, {std::string(lower), std::string(lowerName)}};
    last = {std::string(upper),
            std::string(upperName),
            std::string(lower),
            std::string(lowerName),
            BlockLines(upper, upperName),
            BlockLines(lower, lowerName),
            RelationLine(FactsOfPair(pair))};
    made = true;
    return last;
}

}  // namespace

double FitFactor(std::string_view formula, int32_t width) {
    const int64_t limit = int64_t{width} - kCaptionRightMargin;
    // Where the structure starts has no bearing on its width, so the base
    // line is measured at 0.
    const int64_t right = StructureRight(formula, kPaneStartX, 0);
    if (right <= limit || limit <= kPaneStartX) return 1;
    return static_cast<double>(limit - kPaneStartX) / static_cast<double>(right - kPaneStartX);
}

// The scale at which a structure of `ink` ends above the Steckbrief's
// block: 1 for every catalogue structure; less for one that hangs deeper,
// such as an ethyl branch.
double FactsFitFactor(const InkBox& ink) {
    const int64_t room = kFactsTop - kPaneBaseLine;
    const int64_t bottom = ink.bottom;
    return bottom <= room ? 1 : static_cast<double>(room) / static_cast<double>(bottom);
}

StructurePlacement PlaceStructure(std::string_view formula, int32_t width, bool roomForFacts) {
    const double widthFactor = FitFactor(formula, width);
    const InkBox ink = StructureInk(formula);
    const double factor = roomForFacts ? std::min(widthFactor, FactsFitFactor(ink)) : widthFactor;
    if (kPaneBaseLine + static_cast<double>(ink.top) * factor >= kStructureTop) return {factor, kPaneBaseLine};
    // Moved down to start at kStructureTop, and smaller when it would then
    // reach past the Steckbrief's block or the upper pane's bottom.
    const int32_t bottom = roomForFacts ? kFactsTop : PaneOffset(kDrawingAreaHeight);
    // One pixel of the room goes to rounding the base line down the pane.
    const double moved =
        std::min(widthFactor, static_cast<double>(bottom - kStructureTop - 1) / static_cast<double>(ink.Height()));
    return {moved, static_cast<int32_t>(std::ceil(kStructureTop - static_cast<double>(ink.top) * moved))};
}

namespace {

// Placing a pane's structure walks it twice; a window paints the same two
// panes again and again, so the placements of the panes drawn last are
// kept.
StructurePlacement KeptPlacement(std::string_view formula, int32_t width, bool roomForFacts) {
    struct Fit {
        std::string formula;
        int32_t width;
        bool roomForFacts;
        StructurePlacement place;
    };
    constexpr size_t kKeptFits = 4;
    thread_local std::vector<Fit> kept;
    for (const Fit& fit : kept)
        if (fit.formula == formula && fit.width == width && fit.roomForFacts == roomForFacts) return fit.place;
    const StructurePlacement place = PlaceStructure(formula, width, roomForFacts);
    if (kept.size() == kKeptFits) kept.erase(kept.begin());
    kept.push_back({std::string(formula), width, roomForFacts, place});
    return place;
}

}  // namespace

void DrawPane(SceneCanvas& canvas, std::string_view formula, int32_t paneTop, int32_t width, CaptionStyle caption,
              bool roomForFacts) {
    canvas.UseStructurePen();
    const StructurePlacement place = KeptPlacement(formula, width, roomForFacts);
    const int32_t baseLine = paneTop + place.baseLine;
    if (place.factor < 1) canvas.ScaleAbout(kPaneStartX, baseLine, place.factor);
    DrawStructure(canvas, formula, kPaneStartX, baseLine);
    if (place.factor < 1) canvas.ScaleAbout(kPaneStartX, baseLine, 1);
    if (caption == CaptionStyle::kSchoolBook) {
        canvas.RightAlignedUtf8Text(width - kCaptionRightMargin, paneTop + kCaptionTop,
                                    PaneCaptionUtf8(formula, caption));
    } else {
        canvas.RightAlignedText(width - kCaptionRightMargin, paneTop + kCaptionTop, PaneCaption(formula));
    }
}

void DrawSinglePane(SceneCanvas& canvas, std::string_view formula, bool withFacts, std::string_view name,
                    CaptionStyle caption) {
    canvas.UseLabelFont();
    DrawPane(canvas, formula, 0, kPaneWidth, caption, withFacts);
    if (withFacts) DrawFactLines(canvas, BlockLines(formula, name), kFactsTop);
}

void DrawDrawingArea(SceneCanvas& canvas, std::string_view upper, std::string_view lower, int32_t width, int32_t height,
                     bool withFacts, std::string_view upperName, std::string_view lowerName, CaptionStyle caption) {
    canvas.UseLabelFont();
    const int32_t lowerTop = PaneOffset(height);
    DrawPane(canvas, upper, 0, width, caption, withFacts);
    DrawPane(canvas, lower, lowerTop, width, caption, withFacts);
    if (!withFacts) return;
    const PairSteckbrief& steckbrief = SteckbriefOf(upper, lower, upperName, lowerName);
    DrawFactLines(canvas, steckbrief.upperBlock, kFactsTop);
    DrawFactLines(canvas, steckbrief.lowerBlock, lowerTop + kFactsTop);
    DrawFactLines(canvas, {steckbrief.relation}, lowerTop + kRelationTopInPane, TextStyle::kRelation);
}

void DrawFactLines(SceneCanvas& canvas, const std::vector<std::string>& lines, int32_t top, TextStyle style) {
    canvas.StyledLines(kFactsLeft, top, kFactsLineHeight, lines, style);
}

}  // namespace molvana
