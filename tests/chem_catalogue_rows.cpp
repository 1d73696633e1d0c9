// Prints what the chemistry reads from every catalogue row, one row a line,
// for the RDKit comparison (chem_rdkit_oracle.py):
//   row <TAB> SMILES <TAB> Hill formula <TAB> molar mass <TAB> classes <TAB> fault
// Classes are the German names joined by ';', the fault is the English
// message; fields that do not apply are empty. UTF-8.
#include <cstdio>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/chem/facts.h"
#include "core/chem/facts_text.h"
#include "core/chem/fault_text.h"
#include "core/chem/smiles.h"

int main() {
    using namespace molvana::chem;
    size_t row = 0;
    for (const molvana::Compound& compound : molvana::Compounds()) {
        const Facts facts = FactsOf(compound.formula);
        std::string line = std::to_string(row++) + "\t";
        if (facts.fault) {
            line += "\t\t\t\t" + FaultText(*facts.fault, Language::kEnglish);
        } else {
            std::string classes;
            facts.classes.ForEach([&](CompoundClass c) {
                if (!classes.empty()) classes += ";";
                classes += ClassName(c, Language::kGerman);
            });
            std::string mass = MassText(facts.massHundredths, Language::kEnglish);
            mass.resize(mass.size() - std::string(" g/mol").size());
            line += WriteSmiles(facts.molecule) + "\t" + HillFormula(facts.elements) + "\t" + mass + "\t" + classes +
                    "\t";
        }
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
