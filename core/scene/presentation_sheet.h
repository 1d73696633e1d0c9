// The Präsentation sheet, laid out for the screen it fills: for the back
// row of a classroom, each structure as large as its half of the screen
// allows, both at one scale so that their sizes stay comparable, under its
// name as a large heading with its caption at the right; with the
// Steckbrief, each compound's facts in black below its structure, at least
// 0.65 times the size of the element letters, and the relation at the foot
// in bold, large. The window's Präsentation view and the browser page draw
// this one layout, in the screen's own pixels.
#pragma once

#include <cstdint>

#include "core/catalogue/pair_texts.h"
#include "core/scene/pane.h"
#include "core/scene/scene_canvas.h"
#include "core/scene/structure_extent.h"

namespace molvana {

// Where one compound's half of the sheet puts things, in screen pixels.
struct PresentedHalf {
    int32_t left = 0;  // the half's lines: heading, caption and Steckbrief
    int32_t width = 0;
    int32_t headingTop = 0;  // the heading's line: name at the left, caption at the right
    int32_t cursorX = 0;     // the structure's start cursor, about which it is scaled
    int32_t cursorY = 0;
    InkBox ink;           // the structure's ink box at scale 1, relative to the cursor
    int32_t roomTop = 0;  // the rows between the heading and the block the structure is centred in
    int32_t roomHeight = 0;
    int32_t factsTop = 0;  // the Steckbrief block's first line, with the Steckbrief
};

struct PresentationLayout {
    int32_t width = 0;
    int32_t height = 0;
    int32_t margin = 0;         // around the sheet and between its parts
    bool sideBySide = false;    // the halves left and right rather than one above the other
    double structureScale = 1;  // both structures, about their cursors
    int32_t headingHeight = 0;  // the heading line's height
    double headingScale = 1;    // the heading style's font, scaled
    double captionScale = 1;    // the label font, scaled, for the captions
    double factsScale = 1;      // the label font, scaled, for the Steckbrief
    int32_t factsLineHeight = 0;
    double relationScale = 1;  // the label font in bold, scaled, for the relation
    int32_t relationTop = 0;   // with the Steckbrief
    int32_t relationHeight = 0;
    PresentedHalf upper;
    PresentedHalf lower;
};

// The layout of `pair` on a screen width x height pixels (at least 1 x 1).
PresentationLayout LayOutPresentation(const CompoundPair& pair, bool withFacts, int32_t width, int32_t height);

// The sheet of `pair` on a canvas covering width x height pixels.
void DrawPresentationSheet(SceneCanvas& canvas, const CompoundPair& pair, bool withFacts, int32_t width, int32_t height,
                           CaptionStyle caption = CaptionStyle::kFormulaString);

}  // namespace molvana
