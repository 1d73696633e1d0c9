// A German name of school organic chemistry read as a molecule:
// substitutive names in either locant style ("Butan-2-ol", "2-Butanol",
// "Buta-1,3-dien", "1,3-Butadien"), benzene parents with 1,2-/1,3-/1,4- or
// o-/m-/p- ("4-Aminobenzoesäure", "p-Bromtoluol"), esters ("Ethylethanoat",
// "Ethansäureethylester", "Essigsäureethylester"), acid amides, nitriles
// and anhydrides, functional class names ("Diethylether",
// "Ethylmethylketon", "Methylamin") and the trivial names of
// trivial_names.h. Letter case, "ß"/"ss", umlauts as "ae", "oe", "ue",
// blanks and hyphens do not count. A stereodescriptor before the name
// ("(Z)-", "D-(+)-", "meso-") is kept as it is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/chem/molecule.h"
#include "core/words/messages.h"

namespace molvana::names {

struct NameFault {
    size_t position = 0;  // of the part's first byte in the name, counting from 1
    std::string part;     // that part as written (Windows-1252)
    std::string
        message;  // the whole message (Windows-1252) in the language asked for, naming part, position and reason
};

struct NameReading {
    chem::Molecule molecule;  // empty when there is a fault
    std::string stereo;       // the stereodescriptor before the name, as written ("(Z)"), or empty
    std::optional<NameFault> fault;
};

// `name` in Windows-1252; a fault is worded in `language`. Never throws for
// any input other than running out of memory.
NameReading ParseName(std::string_view name, Language language = Language::kGerman);

}  // namespace molvana::names
