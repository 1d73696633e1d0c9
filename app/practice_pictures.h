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
// are then its choices).
QImage QuestionPicture(const quiz::Question& question);

// One structure (a formula string, Windows-1252) as a pane draws it.
QImage PanePicture(std::string_view formula);

// One structure alone, without its caption, drawn `scale` times as large
// in vectors and smoothed: for a projector. StructureSize is its size at
// scale 1.
QImage StructurePicture(std::string_view formula, double scale);
QSize StructureSize(std::string_view formula);

// The one scale, at most `largest`, at which each picture of `sizes` fits
// `room`: pictures shown side by side at it keep their sizes comparable,
// so that none stands out as a choice by its size.
double CommonScale(const std::vector<QSize>& sizes, QSize room, double largest);

}  // namespace molvana
