// Prints the namer's name for every catalogue row, one row a line, for the
// OPSIN check (namer_opsin_check.py) and to read the names over:
//   row <TAB> IUPAC name <TAB> catalogue name
// The IUPAC name is empty where the namer gives none. UTF-8.
#include <cstdio>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/chem/reader.h"
#include "core/names/namer.h"
#include "core/text/cp1252.h"

int main() {
    size_t row = 0;
    for (const molvana::Compound& compound : molvana::Compounds()) {
        const auto reading = molvana::chem::ReadFormula(compound.formula);
        std::string name;
        if (!reading.fault)
            name = molvana::names::IupacName(reading.molecule).value_or("");
        std::printf("%zu\t%s\t%s\n", row++, molvana::Cp1252ToUtf8(name).c_str(),
                    molvana::Cp1252ToUtf8(compound.name).c_str());
    }
    return 0;
}
