// Questions for practice, drawn from the catalogue's own facts: each right
// answer is what core/chem and core/names say of the compounds, each
// distractor one that teaches (an isomer, a homologue, the same class) and
// never a second right answer. The same seed and set give the same
// questions on every platform and in every front end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error/fault.h"
#include "core/quiz/quiz_set.h"

namespace molvana::quiz {

struct Choice {
    std::string text;           // UTF-8: a name, a class, a relation; or the formula string
    std::optional<size_t> row;  // the catalogue row drawn for a structure choice
};

struct Question {
    Kind kind = Kind::kNameTyped;
    std::vector<size_t> rows;        // the catalogue rows shown, in Compounds() (one; two for kRelation)
    std::vector<std::string> shown;  // their formula strings, as the catalogue holds them (Windows-1252)
    std::string named;               // UTF-8: the name a structure question asks for, else empty
    std::string prompt;              // UTF-8, German
    std::vector<Choice> choices;     // empty for the typed kinds
    int answer = -1;                 // the index of the right choice; -1 for the typed kinds
    std::string answerText;          // the right answer as a pupil reads it (UTF-8)
    std::string why;                 // one sentence why it is right (UTF-8, German)
};

// `count` questions of the set's kinds about its topic's rows; the first k
// questions are the same whatever the count. Throws molvana::Error for a
// set without kinds, or a topic with too few rows for its kinds.
std::vector<Question> Quiz(uint64_t seed, const QuizSet& set);
// The same, with the fault returned instead of thrown.
OrFault<std::vector<Question>> TryQuiz(uint64_t seed, const QuizSet& set);

// Whether the typed text (UTF-8) answers the question: a name when any
// correct name of the molecule shown (checked by the name parser, so
// "Butan-2-ol" counts for 2-Butanol), a molecular formula with digits or
// subscript digits and blanks anywhere ("C4H10O", "C₄H₁₀O", "C4 H10 O"),
// for a choice question the choice's number counted from 1 or its text.
bool CheckAnswer(const Question& question, std::string_view typed);

// Whether the choice (counted from 0) is the right one.
bool CheckChoice(const Question& question, size_t choice);

}  // namespace molvana::quiz
