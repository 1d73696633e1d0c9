// The structures of a practice question, drawn as the panes draw them and
// cut to what is drawn (structure and caption) with a margin, so that a
// structure fills its room rather than a pane's blank lower part.
#pragma once

#include <QImage>
#include <QSize>
#include <string_view>
#include <vector>

#include "core/quiz/quiz.h"

namespace molvana {

// What the question shows above its answers: one pane, or both panes of the
// drawing area for a pair; a null image when it shows none (the structures
// are then its choices). Drawn `scale` times as large in pixels, in vectors,
// so that a projected structure stays sharp.
QImage QuestionPicture(const quiz::Question& question, double scale = 1.0);

// One structure (a formula string, Windows-1252) as a pane draws it,
// `scale` times as large in pixels.
QImage PanePicture(std::string_view formula, double scale = 1.0);

// One structure alone, without its caption, `scale` times as large in
// pixels, smoothed: for a projector. StructureSize is its size at scale 1.
QImage StructurePicture(std::string_view formula, double scale);
QSize StructureSize(std::string_view formula);

// The one scale, at most `largest`, at which each picture of `sizes` fits
// `room`: pictures shown side by side at it keep their sizes comparable,
// so that none stands out as a choice by its size.
double CommonScale(const std::vector<QSize>& sizes, QSize room, double largest);

}  // namespace molvana
