// One question of each kind about a given row, with its distractors; the
// generator (quiz.cpp) chooses the kinds and rows.
#pragma once

#include <cstddef>
#include <vector>

#include "core/error/fault.h"
#include "core/quiz/quiz.h"
#include "core/quiz/quiz_rows.h"
#include "core/quiz/random.h"

namespace molvana::quiz {

// Whether a question of that kind can be asked about the row (an index
// into Rows().rows): a name question needs a name the parser reads, a
// class question a class.
bool CanAsk(Kind kind, const RowFacts& row);

// For each of the set's kinds the topic's rows it can ask about (indices
// into Rows().rows); a fault for a topic that fits no row or has none for
// one of the kinds.
OrFault<std::vector<std::vector<size_t>>> AskableRows(const QuizSet& set);

// `target` is an index into Rows().rows.
Question NameQuestion(Kind kind, size_t target, Random& random);
Question ClassQuestion(size_t target, Random& random);
Question RelationQuestion(size_t target, Random& random);
Question FormulaQuestion(size_t target);

}  // namespace molvana::quiz
