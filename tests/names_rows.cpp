// Prints how the name parser and the formula writer do on the catalogue, and
// the parser on a list of names (tests/textbook_names.txt), for the rates and
// for the RDKit comparison (names_rdkit_check.py):
//   names_rows                 row <TAB> name <TAB> read|differs|fault <TAB> SMILES <TAB> message
//                              then a line "# ..." with the rates of the parser and the writer
//   names_rows --list FILE     name <TAB> SMILES read (empty on a fault) <TAB> message, one line
//                              each for FILE's lines "name <TAB> SMILES"
// UTF-8 out; FILE in UTF-8.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/chem/canonical_form.h"
#include "core/chem/reader.h"
#include "core/chem/smiles.h"
#include "core/names/formula_writer.h"
#include "core/names/name_parser.h"
#include "core/text/cp1252.h"

namespace {

using namespace molvana;

int Catalogue() {
    size_t row = 0, read = 0, written = 0;
    for (const Compound& compound : Compounds()) {
        const chem::Reading reading = chem::ReadFormula(compound.formula);
        const names::NameReading parsed = names::ParseName(compound.name);
        std::string status = "fault";
        if (!parsed.fault)
            status = chem::CanonicalForm(parsed.molecule) == chem::CanonicalForm(reading.molecule) ? "read" : "differs";
        if (status == "read") ++read;
        const names::FormulaWriting writing = names::WriteFormula(reading.molecule);
        if (!writing.formula.empty() &&
            chem::CanonicalForm(chem::ReadFormula(writing.formula).molecule) == chem::CanonicalForm(reading.molecule))
            ++written;
        std::printf("%zu\t%s\t%s\t%s\t%s\n", row++, Cp1252ToUtf8(compound.name).c_str(), status.c_str(),
                    parsed.fault ? "" : chem::WriteSmiles(parsed.molecule).c_str(),
                    parsed.fault ? Cp1252ToUtf8(parsed.fault->message).c_str() : "");
    }
    std::printf("# parser: %zu of %zu catalogue names read to their row's molecule (%.1f %%); writer: %zu of %zu "
                "molecules written and read back the same (%.1f %%)\n",
                read, row, 100.0 * static_cast<double>(read) / static_cast<double>(row), written, row,
                100.0 * static_cast<double>(written) / static_cast<double>(row));
    return 0;
}

int List(const char* path) {
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::string name = line.substr(0, line.find('\t'));
        const names::NameReading parsed = names::ParseName(Utf8ToCp1252(name).value_or(name));
        std::printf("%s\t%s\t%s\n", name.c_str(), parsed.fault ? "" : chem::WriteSmiles(parsed.molecule).c_str(),
                    parsed.fault ? Cp1252ToUtf8(parsed.fault->message).c_str() : "");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--list") return List(argv[2]);
    return Catalogue();
}
