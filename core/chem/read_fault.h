// What the formula reader reports when a string does not make a molecule: an
// id and its arguments, so that every front end words it in its own
// language (fault_text.h has the English and German wording).
#pragma once

#include <cstddef>
#include <string>

namespace molvana::chem {

enum class FaultId {
    // The string cannot be read: it is not in the notation.
    kEmptyFormula,      // nothing to read
    kUnknownByte,       // text: the byte
    kBondWithoutGroup,  // text: the bond character; a bond at an end or beside another bond
    kUnknownGroup,      // text: the group as written
    kNeedsParentheses,  // text: the group as written, a side group without its '('
    // The string reads as groups, but their bonds do not add up.
    kEndOfChainOnly,    // a group that takes one bond, with neighbours on both sides
    kStandsAlone,       // "CH4" with a neighbour
    kBondOnEachSide,    // "COO" or "(NN)" without one single bond on each side
    kRingSingleBonds,   // a ring joined by a double or triple bond
    kValence,           // bonds: the bonds the group has, takes: the bonds it takes
};

struct ReadFault {
    FaultId id = FaultId::kEmptyFormula;
    size_t position = 0;  // of the group's or byte's first byte, counting from 1
    std::string text;     // Windows-1252 bytes, as written
    int bonds = 0;
    int takes = 0;

    bool operator==(const ReadFault&) const = default;
};

// True for a string outside the notation; false for a string that reads as
// groups whose bonds do not add up (the renderer still draws those).
bool IsUnreadable(const ReadFault& fault);

}  // namespace molvana::chem
