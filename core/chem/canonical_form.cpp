#include "core/chem/canonical_form.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace molvana::chem {

namespace {

constexpr uint32_t kNone = UINT32_MAX;

struct Edge {
    uint32_t to;
    BondOrder order;
};

// The molecule with each ring drawn together into one node.
struct Tree {
    std::vector<std::string> labels;
    std::vector<std::vector<Edge>> edges;
};

std::string AtomLabel(const Atom& atom) {
    std::string label(Symbol(atom.element));
    if (atom.hydrogens > 0) label += 'H';
    if (atom.hydrogens > 1) label += std::to_string(atom.hydrogens);
    if (atom.charge != 0) label += atom.charge > 0 ? '+' : '-';
    return label;
}

// Where a ring's neighbours join it: one letter per ring atom in the ring's
// order, 'x' for an atom with a bond out of the ring, 'h' for one without,
// the least of the readings from every atom in both directions, so that
// "xxhhhh" (ortho), "xhxhhh" (meta) and "xhhxhh" (para) tell the position
// isomers apart. Empty for a ring that is not a simple cycle.
std::string RingPattern(const Molecule& m, const Neighbours& links, uint32_t first) {
    std::vector<uint32_t> cycle{first};
    uint32_t previous = kNone, current = first;
    while (true) {
        uint32_t next = kNone;
        int aromatic = 0;
        for (const Neighbours::Link& link : links.Of(current)) {
            if (link.order != BondOrder::kAromatic) continue;
            ++aromatic;
            if (link.atom != previous && next == kNone) next = link.atom;
        }
        if (aromatic != 2 || next == kNone) return {};
        if (next == first) break;
        if (cycle.size() > m.atoms.size()) return {};
        cycle.push_back(next);
        previous = current;
        current = next;
    }
    std::string marks;
    for (uint32_t atom : cycle) {
        bool out = false;
        for (const Neighbours::Link& link : links.Of(atom)) out |= link.order != BondOrder::kAromatic;
        marks += out ? 'x' : 'h';
    }
    std::string best;
    const size_t n = marks.size();
    for (size_t start = 0; start < n; ++start)
        for (const int step : {1, -1}) {
            std::string reading;
            for (size_t i = 0; i < n; ++i) reading += marks[step > 0 ? (start + i) % n : (start + n - i) % n];
            if (best.empty() || reading < best) best = reading;
        }
    return best;
}

// Nodes: one per ring, one per other atom. Returns false when the result is
// not a tree.
bool MakeTree(const Molecule& m, Tree& tree) {
    const Neighbours links(m);
    std::vector<uint32_t> node(m.atoms.size(), kNone);
    for (uint32_t a = 0; a < m.atoms.size(); ++a) {
        if (node[a] != kNone) continue;
        const uint32_t id = static_cast<uint32_t>(tree.labels.size());
        node[a] = id;
        if (!m.atoms[a].aromatic) {
            tree.labels.push_back(AtomLabel(m.atoms[a]));
            continue;
        }
        int carbons = 0, hydrogens = 0;
        std::vector<uint32_t> ring{a};
        while (!ring.empty()) {
            const uint32_t r = ring.back();
            ring.pop_back();
            ++carbons;
            hydrogens += m.atoms[r].hydrogens;
            for (const Neighbours::Link& link : links.Of(r))
                if (link.order == BondOrder::kAromatic && node[link.atom] == kNone) {
                    node[link.atom] = id;
                    ring.push_back(link.atom);
                }
        }
        tree.labels.push_back("ring" + std::to_string(carbons) + "H" + std::to_string(hydrogens) + ":" +
                              RingPattern(m, links, a));
    }
    tree.edges.resize(tree.labels.size());
    size_t edgeCount = 0;
    for (const Bond& bond : m.bonds) {
        if (bond.order == BondOrder::kAromatic) continue;
        tree.edges[node[bond.first]].push_back({node[bond.second], bond.order});
        tree.edges[node[bond.second]].push_back({node[bond.first], bond.order});
        ++edgeCount;
    }
    return edgeCount + 1 == tree.labels.size();
}

// The one or two nodes in the middle of the longest paths; empty when the
// tree is not connected.
std::vector<uint32_t> Centres(const Tree& tree) {
    const size_t n = tree.labels.size();
    std::vector<size_t> degree(n);
    std::vector<uint32_t> leaves;
    for (uint32_t v = 0; v < n; ++v) {
        degree[v] = tree.edges[v].size();
        if (degree[v] <= 1) leaves.push_back(v);
    }
    size_t left = n;
    while (left > 2) {
        std::vector<uint32_t> next;
        for (uint32_t leaf : leaves) {
            --left;
            for (const Edge& e : tree.edges[leaf])
                if (--degree[e.to] == 1) next.push_back(e.to);
        }
        if (next.empty()) return {};
        leaves = std::move(next);
    }
    return leaves;
}

char BondChar(BondOrder order) { return order == BondOrder::kDouble ? '=' : order == BondOrder::kTriple ? '#' : '-'; }

// Each node's rank below `root`: equal for two nodes exactly when the
// branches they head are alike, ordered by height, label and the ranks of
// their own branches. `order` lists the nodes breadth first from the root.
std::vector<uint32_t> RankBranches(const Tree& tree, const std::vector<uint32_t>& order,
                                   const std::vector<uint32_t>& parent) {
    const size_t n = order.size();
    std::vector<int> height(n, 0);
    for (size_t i = n; i-- > 1;)
        height[parent[order[i]]] = std::max(height[parent[order[i]]], height[order[i]] + 1);

    // Each node's branches as (bond, rank) pairs, filled in height by height.
    std::vector<std::vector<std::pair<int, uint32_t>>> branches(n);
    std::vector<uint32_t> rank(n, 0), byHeight(order);
    std::stable_sort(byHeight.begin(), byHeight.end(), [&](uint32_t a, uint32_t b) { return height[a] < height[b]; });
    const auto key = [&](uint32_t v) { return std::tie(height[v], tree.labels[v], branches[v]); };
    uint32_t nextRank = 0;
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j < n && height[byHeight[j]] == height[byHeight[i]]) ++j;
        for (size_t k = i; k < j; ++k) std::sort(branches[byHeight[k]].begin(), branches[byHeight[k]].end());
        std::sort(byHeight.begin() + i, byHeight.begin() + j, [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
        for (size_t k = i; k < j; ++k) {
            if (k > i && key(byHeight[k - 1]) != key(byHeight[k])) ++nextRank;
            rank[byHeight[k]] = nextRank;
        }
        ++nextRank;
        for (size_t k = i; k < j; ++k) {
            const uint32_t v = byHeight[k];
            if (parent[v] == kNone) continue;
            for (const Edge& e : tree.edges[v])
                if (e.to == parent[v]) branches[parent[v]].push_back({static_cast<int>(e.order), rank[v]});
        }
        i = j;
    }
    return rank;
}

// The tree written from root: "[label]" and each branch as "(bond[label]...)",
// branches ordered by bond and rank. Empty when root does not reach every node.
std::string WriteFrom(const Tree& tree, uint32_t root) {
    const size_t n = tree.labels.size();
    std::vector<uint32_t> order{root}, parent(n, kNone);
    std::vector<bool> seen(n, false);
    seen[root] = true;
    for (size_t i = 0; i < order.size(); ++i)
        for (const Edge& e : tree.edges[order[i]])
            if (!seen[e.to]) {
                seen[e.to] = true;
                parent[e.to] = order[i];
                order.push_back(e.to);
            }
    if (order.size() != n) return {};
    const std::vector<uint32_t> rank = RankBranches(tree, order, parent);

    // Written without recursion: a node, then its branches in rank order.
    struct Step {
        uint32_t node;
        BondOrder bond;
        bool close;
    };
    std::string out;
    std::vector<Step> stack{{root, BondOrder::kSingle, false}};
    while (!stack.empty()) {
        const Step step = stack.back();
        stack.pop_back();
        if (step.close) {
            out += ')';
            continue;
        }
        if (step.node != root) {
            out += '(';
            out += BondChar(step.bond);
            stack.push_back({step.node, step.bond, true});
        }
        out += '[';
        out += tree.labels[step.node];
        out += ']';
        std::vector<Step> children;
        for (const Edge& e : tree.edges[step.node])
            if (e.to != parent[step.node]) children.push_back({e.to, e.order, false});
        std::sort(children.begin(), children.end(), [&](const Step& a, const Step& b) {
            return std::pair(static_cast<int>(a.bond), rank[a.node]) < std::pair(static_cast<int>(b.bond), rank[b.node]);
        });
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return out;
}

std::string AsGiven(const Molecule& m) {
    std::string out = "?";
    for (const Atom& atom : m.atoms) out += "[" + AtomLabel(atom) + (atom.aromatic ? "ar]" : "]");
    for (const Bond& bond : m.bonds)
        out += std::to_string(bond.first) + "." + std::to_string(bond.second) + ":" +
               std::to_string(static_cast<int>(bond.order)) + ";";
    return out;
}

}  // namespace

std::string CanonicalForm(const Molecule& molecule) {
    if (molecule.atoms.empty()) return {};
    Tree tree;
    if (!MakeTree(molecule, tree)) return AsGiven(molecule);
    std::string best;
    for (uint32_t centre : Centres(tree)) {
        std::string form = WriteFrom(tree, centre);
        if (form.empty()) return AsGiven(molecule);
        if (best.empty() || form < best) best = std::move(form);
    }
    return best.empty() ? AsGiven(molecule) : best;
}

}  // namespace molvana::chem
