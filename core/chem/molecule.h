// A molecule as the formula reader builds it: atoms with their hydrogens
// folded in, and the bonds between them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace molvana::chem {

// The elements the notation knows.
enum class Element : uint8_t { kC, kH, kN, kO, kF, kCl, kBr, kI, kS };
inline constexpr int kElementCount = 9;

// "C", "Cl", ...
std::string_view Symbol(Element element);
// The number of bonds the element forms in the notation's compounds; a
// charge adds to it (the nitro group's N+ forms four, its O- one).
int Valence(Element element, int charge = 0);

enum class BondOrder : uint8_t { kSingle = 1, kDouble = 2, kTriple = 3, kAromatic = 4 };

struct Atom {
    Element element;
    uint8_t hydrogens = 0;  // hydrogens bound to this atom, not listed as atoms
    bool aromatic = false;  // a carbon of a benzene ring
    int8_t charge = 0;      // formal charge: +1 and -1 in the nitro group
};

struct Bond {
    uint32_t first;
    uint32_t second;
    BondOrder order;
};

struct Molecule {
    std::vector<Atom> atoms;
    std::vector<Bond> bonds;
};

// Each atom's bonded neighbours, in bond order, as one flat list.
class Neighbours {
public:
    struct Link {
        uint32_t atom;
        BondOrder order;
    };

    explicit Neighbours(const Molecule& molecule);

    std::span<const Link> Of(uint32_t atom) const {
        return {links_.data() + start_[atom], links_.data() + start_[atom + 1]};
    }
    uint32_t Count(uint32_t atom) const { return start_[atom + 1] - start_[atom]; }

private:
    std::vector<uint32_t> start_;
    std::vector<Link> links_;
};

}  // namespace molvana::chem
