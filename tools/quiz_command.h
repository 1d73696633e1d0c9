// --quiz: a round of practice questions as JSON (the same questions the
// page asks for the seed and set) or as a worksheet PDF with an answer page.
#pragma once

#include <string>

#include "core/quiz/quiz_set.h"
#include "tools/command_line.h"

namespace molvana {

// The set --kinds, --topic and --count give (all kinds, the whole
// catalogue and 10 questions where they are left out). Throws a usage
// Error for a bad seed or set.
quiz::LinkedSet QuizOfOptions(const Options& options);

// {"seed", "set", "link", "questions": [{"kind", "prompt", "named", "shown",
// "choices": [{"text", "formula"}], "answer", "answer_text", "why"}]}.
std::string QuizJson(const quiz::LinkedSet& quiz);

}  // namespace molvana
