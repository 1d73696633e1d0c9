/*
 * Works out the facts of the catalogue rows at the first call of Rows() and keeps them until the
 * program ends. Rows with a faulty formula are left out, so a position in rows can differ from the
 * catalogue row: byHill and byGroups hold positions, ofCatalogueRow leads from the catalogue row
 * to the facts. NameMeansMolecule compares typed names by canonical form.
 */
#include "core/quiz/quiz_rows.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/stereo_descriptor.h"
#include "core/chem/canonical_form.h"
#include "core/chem/homology.h"
#include "core/names/name_parser.h"

namespace molvana::quiz {

namespace {

QuizRows MakeRows() {
    QuizRows made;
    const auto compounds = Compounds();
    for (size_t row = 0; row < compounds.size(); ++row) {
        RowFacts facts;
        facts.row = row;
        facts.facts = chem::FactsOf(compounds[row].formula);
        if (facts.facts.fault) continue;
        facts.hill = chem::HillFormula(facts.facts.elements);
        facts.canonical = chem::CanonicalForm(facts.facts.molecule);
        for (const std::string& group : chem::FunctionalGroups(facts.facts.molecule)) facts.groups += group + ';';
        facts.stereo = std::string(StereoDescriptorOf(compounds[row].name));
        const names::NameReading reading = names::ParseName(compounds[row].name);
        facts.nameReads = !reading.fault && chem::CanonicalForm(reading.molecule) == facts.canonical;
        // The size before push_back is the position this row is about to get, and the keys must be
        // read before facts is moved from.
        made.byHill[facts.hill].push_back(made.rows.size());
        made.byGroups[facts.groups].push_back(made.rows.size());
        made.rows.push_back(std::move(facts));
    }
    made.ofCatalogueRow.assign(compounds.size(), nullptr);
    // Pointers are taken once rows has stopped growing, as push_back could move the elements.
    for (const RowFacts& facts : made.rows) made.ofCatalogueRow[facts.row] = &facts;
    return made;
}

}  // namespace

const QuizRows& Rows() {
    static const QuizRows rows = MakeRows();
    return rows;
}

bool NameMeansMolecule(std::string_view name, std::string_view canonical) {
    const names::NameReading reading = names::ParseName(name);
    if (!reading.fault) return chem::CanonicalForm(reading.molecule) == canonical;
    // A name the parser can read is settled by that reading; the catalogue is asked just about the
    // rest.
    const Compound* compound = FindCompound(name);
    if (compound == nullptr) return false;
    const chem::Facts facts = chem::FactsOf(compound->formula);
    return !facts.fault && chem::CanonicalForm(facts.molecule) == canonical;
}

}  // namespace molvana::quiz
