// The structures of a practice question, drawn as the panes draw them and
// cut to what is drawn (structure and caption) with a margin, so that a
// structure fills its room rather than a pane's blank lower part.
#pragma once

#include <QImage>
#include <string_view>

#include "core/quiz/quiz.h"

namespace molvana {

// What the question shows above its answers: one pane, or both panes of the
// drawing area for a pair; a null image when it shows none (the structures
// are then its choices).
QImage QuestionPicture(const quiz::Question& question);

// One structure (a formula string, Windows-1252) as a pane draws it.
QImage PanePicture(std::string_view formula);

}  // namespace molvana
