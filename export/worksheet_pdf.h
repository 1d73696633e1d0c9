// A round of practice questions as a worksheet to print: A4 pages with
// each question, its structures drawn small as the panes draw them and its
// choices, then a page with the answers and why. Needs a QGuiApplication
// for its fonts.
#pragma once

#include <string>
#include <vector>

#include "core/quiz/quiz.h"

namespace molvana {

// `setLine` names the round (its set and seed) under the title, so that a
// teacher can make it again. Throws an output Error when the PDF cannot be
// made.
std::string WorksheetPdf(const std::vector<quiz::Question>& questions, const std::string& setLine);

}  // namespace molvana
