// The projector's sheet: both structure panes of the drawing area, each
// under its compound's name as a large heading, scaled as one to fill a
// screen with the aspect kept, in vectors. Only the rows of a pane that the
// catalogue's drawings reach are shown, so that the structures come out more
// than twice their size in the window on a 1920 x 1080 screen.
#pragma once

#include <QSize>
#include <QTransform>

#include "core/catalogue/pair_texts.h"
#include "qt/qt_canvas.h"

namespace molvana {

enum class SheetPane { kUpper, kLower };

// The rows of a pane, in its own coordinates, that the sheet shows: every
// caption and structure of the catalogue lies within them.
inline constexpr int kShownPaneTop = 16;
inline constexpr int kShownPaneBottom = 234;

// Maps a pane's own coordinates, as DrawSinglePane draws it, to a screen of
// `screen` pixels. The scale is the same for both panes and both axes. With
// the Steckbrief, each pane's band also holds its block below the shown
// rows, and the sheet the relation's line at its foot.
QTransform PresentedPaneTransform(QSize screen, SheetPane pane, bool withFacts = false);

// Draws both panes with their headings on the canvas of a white screen of
// `screen` pixels, and with the Steckbrief each pane's block and, once,
// the relation. Names and formulas are Windows-1252.
void DrawPresentationSheet(QtCanvas& canvas, QSize screen, const CompoundPair& pair, bool withFacts = false);

// One pane of the sheet: the compound's name as its heading, then the pane
// as the window draws it; `paneToScreen` as PresentedPaneTransform gives it.
void DrawPresentedPane(QtCanvas& canvas, const QTransform& paneToScreen, const Compound& compound);

}  // namespace molvana
