// The reader's faults in words (UTF-8), for every front end.
#pragma once

#include <string>

#include "core/chem/language.h"
#include "core/chem/read_fault.h"

namespace molvana::chem {

// "unknown group "O" at position 5", "unbekannte Gruppe „O“ an Position 5".
std::string FaultText(const ReadFault& fault, Language language);

}  // namespace molvana::chem
