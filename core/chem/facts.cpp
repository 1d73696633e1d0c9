/*
 * Derives a compound's facts from its formula string: the element counts come from the molecule,
 * the mass from those counts; a reader's fault returns early, with the other fields at their
 * defaults.
 */
#include "core/chem/facts.h"

#include <utility>

#include "core/chem/reader.h"

namespace molvana::chem {

Facts FactsOf(std::string_view formula) {
    Reading reading = ReadFormula(formula);
    Facts facts;
    if (reading.fault) {
        facts.fault = std::move(reading.fault);
        return facts;
    }
    facts.molecule = std::move(reading.molecule);
    facts.elements = CountElements(facts.molecule);
    facts.massHundredths = MolarMassHundredths(facts.elements);
    facts.classes = ClassesOf(facts.molecule);
    return facts;
}

}  // namespace molvana::chem
