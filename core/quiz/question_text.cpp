/*
 * Turns a row's facts into the text a question shows, reaching back into Compounds() through
 * row.row where the catalogue's own wording is wanted. Names and formula strings come out of the
 * catalogue as Windows-1252 and are converted here, except in Show, which stores the bytes as they
 * are.
 */
#include "core/quiz/question_text.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/pair_facts.h"
#include "core/chem/facts_text.h"
#include "core/quiz/typed_text.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "core/words/messages.h"

namespace molvana::quiz {

std::string NameText(const RowFacts& row) { return Cp1252ToUtf8(Compounds()[row.row].name); }

std::string FormulaText(const RowFacts& row) { return Cp1252ToUtf8(TripleBondsAsHash(Compounds()[row.row].formula)); }

std::string SubscriptFormulaText(const RowFacts& row) { return chem::SubscriptFormula(row.facts.elements); }

std::string ClassesText(const RowFacts& row) { return chem::ClassesText(row.facts.classes, Language::kGerman); }

std::string NameWithIupacName(const RowFacts& row) {
    const std::string name = NameText(row);
    const auto iupac = IupacNameUtf8(row.facts);
    // Compared in folded form, so an IUPAC name that folds to the catalogue name is not given
    // twice.
    if (!iupac || Folded(*iupac) == Folded(name)) return name;
    return Message(MessageId::kQuizIupacName, Language::kGerman, {name, *iupac});
}

void Show(Question& question, const RowFacts& row) {
    // rows and shown grow together: entry i of one belongs to entry i of the other.
    question.rows.push_back(row.row);
    question.shown.push_back(Compounds()[row.row].formula);
}

}  // namespace molvana::quiz
