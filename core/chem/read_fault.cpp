/*
 * Decides from the fault's id alone; an id added to the enum counts as a bond fault until it is
 * listed here.
 */
#include "core/chem/read_fault.h"

namespace molvana::chem {

bool IsUnreadable(const ReadFault& fault) {
    switch (fault.id) {
        case FaultId::kEmptyFormula:
        case FaultId::kUnknownByte:
        case FaultId::kBondWithoutGroup:
        case FaultId::kUnknownGroup:
        case FaultId::kNeedsParentheses:
            return true;
        default:
            return false;
    }
}

}  // namespace molvana::chem
