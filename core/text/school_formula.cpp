#include "core/text/school_formula.h"

#include <cstddef>
#include <vector>

#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

constexpr std::string_view kRing = "C6H6";
constexpr int kRingHydrogens = 6;

bool IsBond(char c) { return c == '-' || c == '=' || static_cast<unsigned char>(c) == TripleBond; }

// The formula with every bracket that has no partner left out.
std::string Balanced(std::string_view formula) {
    std::vector<bool> keep(formula.size(), true);
    std::vector<size_t> open;
    for (size_t i = 0; i < formula.size(); ++i) {
        if (formula[i] == '(') {
            open.push_back(i);
        } else if (formula[i] == ')') {
            if (open.empty()) keep[i] = false;
            else open.pop_back();
        }
    }
    for (const size_t i : open) keep[i] = false;
    std::string out;
    for (size_t i = 0; i < formula.size(); ++i)
        if (keep[i]) out += formula[i];
    return out;
}

struct Group {
    std::string text;
    char bondBefore = 0;  // 0 for the first group
};

// The groups between the bonds outside any bracket.
std::vector<Group> Groups(const std::string& formula) {
    std::vector<Group> groups(1);
    int depth = 0;
    for (const char c : formula) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && IsBond(c)) {
            groups.push_back({"", c});
            continue;
        }
        groups.back().text += c;
    }
    return groups;
}

// The group without the brackets around the whole of it, if it has them.
std::string Unwrapped(const std::string& group) {
    if (group.size() < 2 || group.front() != '(' || group.back() != ')') return group;
    int depth = 0;
    for (size_t i = 0; i + 1 < group.size(); ++i) {
        if (group[i] == '(') ++depth;
        if (group[i] == ')') --depth;
        if (depth == 0) return group;  // the first bracket closes before the end
    }
    return group.substr(1, group.size() - 2);
}

// A ring group ("C6H6", with "/2OH/5CH3" for side groups at its corners)
// bonded to `bonds` neighbours: its hydrogens less one per side group and
// neighbour, its corner groups after it in brackets.
std::string Ring(const std::string& group, int bonds) {
    std::vector<std::string> corners;
    for (size_t slash = group.find('/'); slash != std::string::npos;) {
        const size_t next = group.find('/', slash + 1);
        std::string corner = group.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
        size_t digits = 0;
        while (digits < corner.size() && corner[digits] >= '0' && corner[digits] <= '9') ++digits;
        if (digits < corner.size()) corners.push_back(corner.substr(digits));
        slash = next;
    }
    const int hydrogens = kRingHydrogens - bonds - static_cast<int>(corners.size());
    std::string out = "C6";
    if (hydrogens > 0) out += "H" + (hydrogens > 1 ? std::to_string(hydrogens) : std::string());
    for (const std::string& corner : corners) out += "(" + corner + ")";
    return out;
}

// A group at the head of the chain, written from its bond's side.
std::string Leading(const std::string& group) {
    if (group == "OH") return "HO";
    if (group == "NH2") return "H2N";
    return group;
}

void AppendSchoolBookBytes(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        if (c >= '0' && c <= '9') {
            out += "\xE2\x82";  // U+2080 to U+2089
            out += static_cast<char>(0x80 + (c - '0'));
        } else if (c == '-') {
            out += "\xE2\x80\x93";  // en dash
        } else if (static_cast<unsigned char>(c) == TripleBond) {
            out += "\xE2\x89\xA1";  // ≡
        } else {
            out += Cp1252ToUtf8(std::string_view(&c, 1));
        }
    }
}

}  // namespace

std::string SchoolBookFormula(std::string_view formula) {
    const std::vector<Group> groups = Groups(Balanced(formula));
    std::string bytes;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].bondBefore != 0) bytes += groups[i].bondBefore;
        std::string group = Unwrapped(groups[i].text);
        if (group.starts_with(kRing)) {
            const int bonds = (i > 0 ? 1 : 0) + (i + 1 < groups.size() ? 1 : 0);
            group = Ring(group, bonds);
        } else {
            // A ring inside a side group hangs on one bond.
            for (size_t at = group.find(kRing); at != std::string::npos; at = group.find(kRing, at + 1))
                group[at + 3] = '5';
            if (i == 0 && groups.size() > 1) group = Leading(group);
        }
        bytes += group;
    }
    std::string out;
    AppendSchoolBookBytes(out, bytes);
    return out;
}

std::string FormulaInStyle(std::string_view formula, CaptionStyle style) {
    return style == CaptionStyle::kSchoolBook ? SchoolBookFormula(formula) : Cp1252ToUtf8(TripleBondsAsHash(formula));
}

}  // namespace molvana
