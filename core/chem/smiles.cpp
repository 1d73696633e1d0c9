/*
 * Writes a molecule as SMILES in two walks, both with explicit stacks instead of recursion. The
 * first goes through the bonds depth first, records each atom's parent and sets aside the bonds
 * that would close a ring. The second follows the resulting tree in the same order and writes the
 * text, adding parentheses for branches and numbers for the set-aside bonds. Parts with no bond
 * between them are separated by a dot.
 */
#include "core/chem/smiles.h"

#include <vector>

namespace molvana::chem {

namespace {

// As a parent it marks the first atom of a connected part, which is how the second walk finds its
// roots.
constexpr uint32_t kNone = UINT32_MAX;

void AppendAtom(std::string& out, const Atom& atom) {
    // SMILES has no bare symbol for a hydrogen atom; it has to stand in brackets.
    if (atom.element == Element::kH) {
        out += "[H]";
    } else if (atom.aromatic) {
        out += atom.element == Element::kC ? "c" : "?";
    } else if (atom.charge != 0) {
        out += '[';
        out += Symbol(atom.element);
        out += atom.charge > 0 ? '+' : '-';
        out += ']';
    } else {
        out += Symbol(atom.element);
    }
}

void AppendBond(std::string& out, BondOrder order, const Atom& a, const Atom& b) {
    switch (order) {
        case BondOrder::kDouble: out += '='; break;
        case BondOrder::kTriple: out += '#'; break;
        // Other single bonds stay unwritten. Two benzene rings joined by one come out as
        // "c1ccccc1-c1ccccc1".
        case BondOrder::kSingle:
            // Between two ring atoms an unwritten bond would be aromatic.
            if (a.aromatic && b.aromatic) out += '-';
            break;
        case BondOrder::kAromatic: break;
    }
}

void AppendRingNumber(std::string& out, int number) {
    if (number < 10) {
        out += static_cast<char>('0' + number);
    } else {
        // Without the '%', ring number 10 would be read as the two numbers 1 and 0.
        out += '%';
        out += std::to_string(number);
    }
}

}  // namespace

std::string WriteSmiles(const Molecule& m) {
    const size_t n = m.atoms.size();
    const Neighbours links(m);

    // A depth-first walk: each atom's parent, and the bonds that close rings.
    std::vector<uint32_t> parent(n, kNone), order;
    std::vector<bool> seen(n, false);
    order.reserve(n);
    struct Closure {
        uint32_t opener, closer;
        BondOrder bond;
    };
    std::vector<Closure> closures;
    std::vector<uint32_t> stack;
    for (uint32_t start = 0; start < n; ++start) {
        if (seen[start]) continue;
        stack.push_back(start);
        while (!stack.empty()) {
            const uint32_t a = stack.back();
            stack.pop_back();
            // An atom can be on the stack several times, once for each neighbour that reached it
            // before its visit; later copies are dropped here.
            if (seen[a]) continue;
            seen[a] = true;
            order.push_back(a);
            // Branches off a ring are walked before the ring goes on, so that
            // they stand in parentheses and the ring reads to its end:
            // "Clc1ccc(O)cc1". Pushed last to first.
            const auto neighbours = links.Of(a);
            for (bool ring : {true, false})
                for (auto link = neighbours.rbegin(); link != neighbours.rend(); ++link) {
                    if ((link->order == BondOrder::kAromatic) != ring) continue;
                    if (!seen[link->atom]) {
                        // A later push overwrites the parent, and it is also the copy popped
                        // first, so the parent left at the visit is the atom the walk really came
                        // from.
                        parent[link->atom] = a;
                        stack.push_back(link->atom);
                    } else if (link->atom != parent[a]) {
                        // Each ring bond is recorded once, from the end visited later. When the
                        // earlier end was visited, this atom was still unseen and was pushed
                        // instead.
                        closures.push_back({link->atom, a, link->order});
                    }
                }
        }
    }
    // The tree's children: each atom's children in walk order.
    std::vector<std::vector<uint32_t>> children(n);
    for (uint32_t a : order)
        if (parent[a] != kNone) children[parent[a]].push_back(a);

    // Indices into closures, listed by the atom where the number is first written and by the atom
    // where it is repeated.
    std::vector<std::vector<size_t>> opens(n), closes(n);
    for (size_t c = 0; c < closures.size(); ++c) {
        opens[closures[c].opener].push_back(c);
        closes[closures[c].closer].push_back(c);
    }

    std::string out;
    std::vector<int> numberOf(closures.size(), 0);
    std::vector<bool> inUse(1, true);  // ring numbers; 0 is never used
    struct Step {
        uint32_t atom;
        bool branch;  // written in parentheses
        bool close;
    };
    std::vector<Step> steps;
    for (uint32_t root = 0; root < n; ++root) {
        if (parent[root] != kNone) continue;
        if (!out.empty()) out += '.';
        steps.push_back({root, false, false});
        while (!steps.empty()) {
            const Step step = steps.back();
            steps.pop_back();
            if (step.close) {
                out += ')';
                continue;
            }
            const uint32_t a = step.atom;
            if (step.branch) out += '(';
            if (parent[a] != kNone) {
                // The bond to the parent goes after the opening parenthesis and before the atom,
                // as in "(=O)".
                for (const Neighbours::Link& link : links.Of(a))
                    if (link.atom == parent[a]) {
                        AppendBond(out, link.order, m.atoms[parent[a]], m.atoms[a]);
                        break;
                    }
            }
            AppendAtom(out, m.atoms[a]);
            // Closing comes before opening so that a number freed here can be used again at the
            // same atom. The bond's symbol is written at this end only; the opener, written
            // earlier in the walk, carries just the number.
            for (size_t c : closes[a]) {
                AppendBond(out, closures[c].bond, m.atoms[closures[c].opener], m.atoms[a]);
                AppendRingNumber(out, numberOf[c]);
                inUse[numberOf[c]] = false;
            }
            for (size_t c : opens[a]) {
                // Takes the lowest free number, so inUse grows only when all the earlier ones are
                // still open.
                int number = 1;
                while (number < static_cast<int>(inUse.size()) && inUse[number]) ++number;
                if (number == static_cast<int>(inUse.size())) inUse.push_back(true);
                inUse[number] = true;
                numberOf[c] = number;
                AppendRingNumber(out, number);
            }
            // Pushed before the children, so it is popped only after everything below this atom
            // has been written.
            if (step.branch) steps.push_back({a, false, true});
            const std::vector<uint32_t>& kids = children[a];
            // The last child continues the chain without parentheses. The second carbon of
            // "CC(=O)O" has two children: the first is written as "(=O)", the second as plain "O".
            // Pushing from the back makes the first one come off the stack first.
            for (size_t k = kids.size(); k-- > 0;) steps.push_back({kids[k], k + 1 < kids.size(), false});
        }
    }
    return out;
}

}  // namespace molvana::chem
