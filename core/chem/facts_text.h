// The facts as a pupil reads them (UTF-8), for every front end: the window,
// the exporter and the web page word them alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/chem/compound_class.h"
#include "core/chem/facts.h"
#include "core/chem/language.h"
#include "core/chem/molecular_formula.h"
#include "core/chem/relation.h"

namespace molvana::chem {

// "C₂H₆O": the Hill formula with subscript digits.
std::string SubscriptFormula(const ElementCounts& counts);

// "46,07 g/mol" (German decimal comma), "46.07 g/mol".
std::string MassText(int64_t hundredths, Language language);

// "Carbonsäure" as the German lesson names it; "carboxylic acid".
std::string_view ClassName(CompoundClass c, Language language);

// The class names joined by ", "; "keine Stoffklasse" for none.
std::string ClassesText(ClassSet classes, Language language);

// "Summenformel nicht bestimmbar", shown with the fault's reason in place
// of the facts.
std::string_view UndeterminedText(Language language);

// The block of one compound: formula, mass, classes; or, for a string with
// a fault, "Summenformel nicht bestimmbar" and the reason.
std::vector<std::string> FactLines(const Facts& facts, Language language);

// How a text words a molecular formula: SubscriptFormula for the eye, a
// spoken form for a screen reader.
using FormulaWording = std::string (*)(const ElementCounts& counts);

// "dieselbe Verbindung", "Stereoisomere (gleiche Konstitution)", "gleiche
// Konstitution", "Isomere: beide C₄H₁₀O", "Homologe (unterscheiden
// sich um CH₂)", "... um 2 CH₂)", "verschiedene Summenformeln", and
// "Beziehung nicht bestimmbar" when a string has a fault. `first` is the
// compound the comparison was made with first; the formulas in the text
// are worded by `formula`.
std::string RelationText(const Comparison& comparison, const Facts& first, Language language,
                         FormulaWording formula = SubscriptFormula);

}  // namespace molvana::chem
