/*
 * Reads a SMILES string from left to right in one pass and builds the atoms and bonds as it goes.
 * The next atom is bonded to `previous`, a stack brings `previous` back after a branch, and a
 * table holds the atoms waiting for their ring closure. Anything the atom readers do not know ends
 * the reading with nullopt.
 */
#include "core/names/fragment_smiles.h"

#include <array>
#include <vector>

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Element;

struct Reader {
    std::string_view text;
    size_t at = 0;

    bool More() const { return at < text.size(); }
    char Peek() const { return text[at]; }
};

// An atom's symbol at the reader's position, with its aromatic flag.
std::optional<chem::Atom> ReadAtomSymbol(Reader& reader) {
    const std::string_view rest = reader.text.substr(reader.at);
    // The two-letter symbols come first, or the "C" of "Cl" would be read as carbon. The caller
    // must make sure that a character is left, because front() needs one.
    if (rest.starts_with("Cl")) return reader.at += 2, chem::Atom{Element::kCl};
    if (rest.starts_with("Br")) return reader.at += 2, chem::Atom{Element::kBr};
    switch (rest.front()) {
        case 'C': return ++reader.at, chem::Atom{Element::kC};
        case 'N': return ++reader.at, chem::Atom{Element::kN};
        case 'O': return ++reader.at, chem::Atom{Element::kO};
        case 'F': return ++reader.at, chem::Atom{Element::kF};
        case 'I': return ++reader.at, chem::Atom{Element::kI};
        case 'S': return ++reader.at, chem::Atom{Element::kS};
        case 'c': return ++reader.at, chem::Atom{Element::kC, 0, true};
        default: return std::nullopt;
    }
}

std::optional<chem::Atom> ReadAtom(Reader& reader) {
    if (reader.Peek() != '[') return ReadAtomSymbol(reader);
    ++reader.at;
    if (!reader.More()) return std::nullopt;
    std::optional<chem::Atom> atom = ReadAtomSymbol(reader);
    if (!atom || !reader.More()) return std::nullopt;
    // At most one sign is read, and the bracket must close right after it: "[N+]" gives charge 1,
    // while "[NH4+]" is refused at the H.
    if (reader.Peek() == '+' || reader.Peek() == '-') atom->charge = reader.text[reader.at++] == '+' ? 1 : -1;
    if (!reader.More() || reader.text[reader.at++] != ']') return std::nullopt;
    return atom;
}

}  // namespace

std::optional<chem::Molecule> ReadFragmentSmiles(std::string_view smiles) {
    chem::Molecule molecule;
    Reader reader{smiles};
    std::vector<uint32_t> branches;
    std::array<int, 10> openRings;
    openRings.fill(-1);
    int previous = -1;
    std::optional<BondOrder> pendingOrder;
    // A written bond wins. Without one, two aromatic atoms are joined by an aromatic bond, so a
    // single bond between two rings has to be written as "-".
    auto orderBetween = [&](uint32_t a, uint32_t b) {
        if (pendingOrder) return *pendingOrder;
        return molecule.atoms[a].aromatic && molecule.atoms[b].aromatic ? BondOrder::kAromatic : BondOrder::kSingle;
    };
    while (reader.More()) {
        const char c = reader.Peek();
        if (c == '(') {
            if (previous < 0) return std::nullopt;
            branches.push_back(static_cast<uint32_t>(previous));
            ++reader.at;
        } else if (c == ')') {
            if (branches.empty()) return std::nullopt;
            // Goes back to the atom before the branch: in "CC(=O)O" the last oxygen is bonded to
            // atom 1, not to the oxygen inside the parentheses.
            previous = static_cast<int>(branches.back());
            branches.pop_back();
            ++reader.at;
        } else if (c == '-' || c == '=' || c == '#') {
            pendingOrder = c == '-' ? BondOrder::kSingle : c == '=' ? BondOrder::kDouble : BondOrder::kTriple;
            ++reader.at;
        } else if (c >= '1' && c <= '9') {
            if (previous < 0) return std::nullopt;
            int& open = openRings[c - '0'];
            // The first use of a digit remembers the atom and the second bonds it to the current
            // one. In "c1ccccc1" the chain gives five bonds and the closing 1 adds the sixth,
            // between atoms 0 and 5.
            if (open < 0) {
                open = previous;
            } else {
                const auto a = static_cast<uint32_t>(open), b = static_cast<uint32_t>(previous);
                molecule.bonds.push_back({a, b, orderBetween(a, b)});
                // Frees the digit, so a later ring can use it again.
                open = -1;
            }
            pendingOrder.reset();
            ++reader.at;
        } else {
            const std::optional<chem::Atom> atom = ReadAtom(reader);
            if (!atom) return std::nullopt;
            molecule.atoms.push_back(*atom);
            const auto index = static_cast<uint32_t>(molecule.atoms.size() - 1);
            if (previous >= 0) {
                const auto from = static_cast<uint32_t>(previous);
                molecule.bonds.push_back({from, index, orderBetween(from, index)});
            }
            pendingOrder.reset();
            previous = static_cast<int>(index);
        }
    }
    // A ring digit used only once leaves its atom here. Slot 0 stays at -1, since only 1 to 9 are
    // taken as digits.
    for (int open : openRings)
        if (open >= 0) return std::nullopt;
    if (!branches.empty() || molecule.atoms.empty()) return std::nullopt;
    return molecule;
}

}  // namespace molvana::names
