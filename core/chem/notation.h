// The catalogue's condensed notation: a formula string is a chain of groups
// joined by bonds, "-" (single), "=" (double) and the byte 0xF0 or '#'
// (triple). This is the one place that knows the groups.
//
// Parentheses mark a side group: "(OH)", "(NH2)", "(NN)", "(NO2)", "(Br)",
// "(Cl)", "(F)", "(I)" and the benzene ring "(C6H6)" are written with an
// opening parenthesis. Inside the chain stand the carbon groups, the ether
// oxygen "O", the ester "COO" and, written from the alcohol's side, "OOC",
// a CH with an ethyl branch "CH(C2H5)",
// the amide or amine nitrogen "NH" (also written "(NH)") and the azo
// nitrogen "N" of "-N=N-"; a carbon without hydrogen carries one or two
// methyl groups as "C(CH3)" and "C(CH3)2", two chlorine atoms as "C(Cl)2",
// or a hydroxyl and a carboxyl group as "C(OH)(COOH)". The catalogue's
// strings are not strict about them: "(OH))", "((C6H6)", and "(CH2" ...
// "CH2)" around a run of groups. So a group may carry more opening or
// closing parentheses than its own, and the closing one may be missing;
// they do not change the group.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "core/chem/molecule.h"
#include "core/chem/read_fault.h"

namespace molvana::chem {

// A formula string cut at its bonds, as written.
struct WrittenGroup {
    std::string_view text;  // with the parentheses it carries; empty between two bonds
    size_t position;        // of its first byte, counting from 1
};

struct WrittenBond {
    BondOrder order;
    unsigned char byte;
    size_t position;
};

struct WrittenFormula {
    std::vector<WrittenGroup> groups;
    std::vector<WrittenBond> bonds;  // bonds[i] joins groups[i] and groups[i + 1]
};

WrittenFormula SplitFormula(std::string_view formula);

// A group's atoms, the bonds between them and where the chain attaches.
struct GroupAtom {
    Element element;
    uint8_t hydrogens = 0;
    bool aromatic = false;
    int8_t charge = 0;
};

struct GroupBond {
    uint8_t first;
    uint8_t second;
    BondOrder order;
};

struct Group {
    std::string_view text;  // without parentheses of its own: "CH3", "OH", "CH(OH)", "C6H6"
    bool sideGroup;         // written in parentheses
    bool ring;              // the benzene ring: each bond to it takes an atom's hydrogen
    uint8_t atomCount;
    std::array<GroupAtom, 6> atoms;
    uint8_t bondCount;
    std::array<GroupBond, 6> bonds;
    uint8_t left;   // the atom the bond before the group joins
    uint8_t right;  // the atom the bond after the group joins
};

// The bonds a group takes at one of its atoms (not for the ring, whose
// atoms each take one bond in place of a hydrogen).
int FreeValence(const Group& group, uint8_t atom);

// The group a piece of the string stands for, or why it stands for none
// (unknown byte, unknown group, side group without its parenthesis).
std::variant<const Group*, ReadFault> IdentifyGroup(const WrittenGroup& written);

// The group written at a ring's corner after its number, "OH" of "/2OH":
// any side group, or one of the groups written only there ("OCOCH3").
std::variant<const Group*, ReadFault> IdentifyCornerGroup(const WrittenGroup& written);

}  // namespace molvana::chem
