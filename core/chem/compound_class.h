// The compound classes of a molecule, each decided by what the molecule
// contains; one molecule may belong to several.
#pragma once

#include <cstdint>

#include "core/chem/molecule.h"

namespace molvana::chem {

// In the order a lesson lists them (and the facts show them).
enum class CompoundClass : uint8_t {
    kAlkane,          // only C and H, single bonds, no ring
    kAlkene,          // C=C
    kAlkyne,          // C≡C
    kAromatic,        // a benzene ring
    kHalide,          // a halogen on carbon
    kAlcohol,         // OH on a saturated carbon
    kPhenol,          // OH on a ring carbon
    kEther,           // C-O-C, neither carbon a carbonyl carbon
    kThiol,           // SH on carbon
    kAldehyde,        // C(=O)H on carbon, or methanal
    kKetone,          // C(=O) between two carbons
    kCarboxylicAcid,  // C(=O)OH
    kEster,           // C(=O)O-C, that C not a carbonyl carbon
    kAnhydride,       // C(=O)OC(=O)
    kPeroxyAcid,      // C(=O)O-OH
    kAmine,           // N-H on carbon, not an amide
    kAmide,           // N on C(=O)
    kNitrile,         // C≡N
    kAzoCompound,     // N=N
    kAminoAcid,       // an amine and a carboxylic acid in one
};
inline constexpr int kCompoundClassCount = 20;

class ClassSet {
public:
    bool Has(CompoundClass c) const { return bits_ & Bit(c); }
    void Add(CompoundClass c) { bits_ |= Bit(c); }
    bool Empty() const { return bits_ == 0; }
    bool operator==(const ClassSet&) const = default;

    // Calls visit(c) for each class in the set, in the enumeration's order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (int i = 0; i < kCompoundClassCount; ++i)
            if (bits_ & (1u << i)) visit(static_cast<CompoundClass>(i));
    }

private:
    static uint32_t Bit(CompoundClass c) { return 1u << static_cast<unsigned>(c); }
    uint32_t bits_ = 0;
};

ClassSet ClassesOf(const Molecule& molecule);

}  // namespace molvana::chem
