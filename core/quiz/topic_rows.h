// The catalogue rows a topic is about.
#pragma once

#include <cstddef>
#include <vector>

#include "core/error/fault.h"
#include "core/quiz/quiz_set.h"

namespace molvana::quiz {

// Indices into Rows().rows, in catalogue order; a fault for a topic that
// names no class, formula or compound, or that no row fits.
OrFault<std::vector<size_t>> TopicRows(const Topic& topic);

// "klasse:Alkohol"; empty for the whole catalogue.
std::string TopicText(const Topic& topic);

}  // namespace molvana::quiz
