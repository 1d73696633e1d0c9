// Looking a compound up by a name as a user gives it, on a command line for
// instance: letter case and blanks around the name do not count, a name
// the catalogue once spelt differently finds the compound by its name now,
// and any other name the parser reads (names/name_parser.h) finds the
// compound of its molecule ("Butan-2-ol" 2-Butanol, "2-Methylpropan"
// Isobutan).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"

namespace molvana {

struct NameLookup {
    const Compound* compound = nullptr;  // the one compound of that name
    // Without one: the compounds the name may mean, best first. Those whose
    // names equal it but for letter case, when there are several; else those
    // the search takes it for the whole name of ("essigsaure" for
    // "Essigsäure"), when there are such; else those whose names contain it
    // as the search finds names (see compound_search.h). Empty for a name
    // that fits nothing.
    std::vector<const Compound*> candidates;
};

// `name` in Windows-1252.
NameLookup LookUpName(std::string_view name, std::span<const Compound> compounds = Compounds());

}  // namespace molvana
