// The pieces of text the questions are made of (UTF-8, German).
#pragma once

#include <string>

#include "core/quiz/quiz.h"
#include "core/quiz/quiz_rows.h"

namespace molvana::quiz {

// The row's name as the catalogue gives it.
std::string NameText(const RowFacts& row);

// The row's formula string with "#" for the triple bond.
std::string FormulaText(const RowFacts& row);

// "C₄H₁₀O".
std::string SubscriptFormulaText(const RowFacts& row);

// "Alkohol", "Amin, Carbonsäure, Aminosäure".
std::string ClassesText(const RowFacts& row);

// The name, and the IUPAC name after it where that is another:
// "2-Butanol (IUPAC-Name: Butan-2-ol)".
std::string NameWithIupacName(const RowFacts& row);

// A question showing the row: its row and formula string.
void Show(Question& question, const RowFacts& row);

}  // namespace molvana::quiz
