// A benzene ring's side groups at its corners: "(C6H6/2OH/5CH3)" writes,
// after the ring, a '/' and a corner's number and group for each. Corner 1
// is the left one, where the bond before the ring joins, 4 the right one;
// 2 and 3 are the lower corners from left to right, 5 and 6 the upper ones
// from right to left. Each group hangs on a short vertical stroke from its
// corner, drawn before the hexagon from the ring's own column.
//
// A group of more than one atom is drawn atom by atom, as the chain draws
// it: every hydrogen with its bond, and every oxygen and nitrile nitrogen
// with its lone-pair strokes. A halogen stands as its letters.
#include <array>
#include <span>

#include "core/render/scan.h"

namespace molvana {

namespace {

// Offsets from the centre of the group's first atom, the one at the end of
// the stroke from the corner: dx outwards, away from the ring. Written for
// corner 3; the groups at the other corners are its mirror images, so that
// the groups at two neighbouring corners spread apart.
struct Atom {
    int16_t dx, away;
    std::string_view text;
};

struct Stroke {
    int16_t dx1, away1, dx2, away2;
};

struct CornerGroup {
    std::string_view written;
    std::span<const Atom> atoms;
    std::span<const Stroke> strokes;
};

// CH3 as the chain's methyl branch: hydrogens outwards, inwards and beyond.
constexpr Atom kMethylAtoms[] = {{0, 0, "C"}, {40, 0, "H"}, {-40, 0, "H"}, {0, 40, "H"}};
constexpr Stroke kMethylStrokes[] = {{12, 0, 27, 0}, {-28, 0, -13, 0}, {0, 14, 0, 29}};

// NH2 as the chain's amino branch: the hydrogens spread beyond the N.
constexpr Atom kAminoAtoms[] = {{0, 0, "N"}, {-25, 35, "H"}, {25, 35, "H"}};
constexpr Stroke kAminoStrokes[] = {{-9, 11, -19, 26}, {11, 11, 21, 26}};

// O-H and S-H: the hydrogen outwards, the lone pairs inwards of and beyond
// the O or S.
constexpr Atom kHydroxyAtoms[] = {{0, 0, "O"}, {30, 0, "H"}};
constexpr Atom kThiolAtoms[] = {{0, 0, "S"}, {30, 0, "H"}};
constexpr Stroke kHydroxyStrokes[] = {{10, 0, 21, 0}, {-8, -4, -8, 3}, {-3, 11, 4, 11}};

// The carbonyl oxygen of CHO, COOH and the nitro group's doubly bonded O,
// 43 pixels beyond the first atom, with the lone pairs of the chain's "CO".
constexpr Stroke kAldehydeStrokes[] = {
    {11, 0, 26, 0},                     // C-H
    {-2, 11, -2, 30}, {2, 11, 2, 30},   // C=O
    {-4, 52, -9, 43}, {5, 52, 10, 43},  // lone pairs of the O
};
constexpr Atom kAldehydeAtoms[] = {{0, 0, "C"}, {35, 0, "H"}, {0, 43, "O"}};

constexpr Atom kCarboxylAtoms[] = {{0, 0, "C"}, {0, 43, "O"}, {35, 0, "O"}, {65, 0, "H"}};
constexpr Stroke kCarboxylStrokes[] = {
    {-2, 11, -2, 30}, {2, 11, 2, 30},    // C=O
    {-4, 52, -9, 43}, {5, 52, 10, 43},   // its lone pairs
    {11, 0, 25, 0},   {45, 0, 56, 0},    // C-O-H
    {32, -9, 39, -9}, {32, 11, 39, 11},  // lone pairs of the hydroxyl O
};

// N+ with O= beyond it and O- outwards, charges and lone pairs as the
// side nitro group has them.
constexpr Atom kNitroAtoms[] = {{0, 0, "N"}, {0, 43, "O"}, {35, 0, "O"}};
constexpr Stroke kNitroStrokes[] = {
    {-2, 11, -2, 30},    {2, 11, 2, 30},                        // N=O
    {-4, 52, -9, 43},    {5, 52, 10, 43},                       // its lone pairs
    {11, 0, 25, 0},                                             // N-O
    {32, -9, 39, -9},    {32, 11, 39, 11},    {44, -4, 44, 3},  // lone pairs of the O-
    {43, -14, 48, -14},                                         // - at the O
    {-13, -10, -7, -10}, {-10, -13, -10, -7},                   // + at the N
};

// C#N: the nitrogen beyond the carbon, one lone pair beyond it.
constexpr Atom kNitrileAtoms[] = {{0, 0, "C"}, {0, 40, "N"}};
constexpr Stroke kNitrileStrokes[] = {
    {-3, 11, -3, 30},
    {0, 11, 0, 30},
    {3, 11, 3, 30},
    {-6, 49, 7, 49},
};

// The acetoxy group O-CO-CH3, kept within the depth of a carboxyl: the
// ester oxygen on the stroke, its lone pairs outwards and beyond; the
// carbon inwards beside it with its doubly bonded O beyond; the methyl
// group further inwards.
constexpr Atom kAcetoxyAtoms[] = {
    {0, 0, "O"}, {-40, 0, "C"}, {-40, 43, "O"}, {-80, 0, "C"}, {-80, -40, "H"}, {-115, 0, "H"}, {-80, 40, "H"},
};
constexpr Stroke kAcetoxyStrokes[] = {
    {8, -4, 8, 3},        {-4, 11, 3, 11},                         // lone pairs of the ester O
    {-10, 0, -29, 0},                                              // O-C
    {-42, 11, -42, 30},   {-38, 11, -38, 30},                      // C=O
    {-44, 52, -49, 43},   {-35, 52, -30, 43},                      // its lone pairs
    {-51, 0, -69, 0},                                              // C-C
    {-80, -29, -80, -14}, {-92, 0, -107, 0},  {-80, 14, -80, 29},  // the methyl's C-H
};

constexpr std::array kCornerGroups = {
    CornerGroup{"CH3", kMethylAtoms, kMethylStrokes},      CornerGroup{"NH2", kAminoAtoms, kAminoStrokes},
    CornerGroup{"OH", kHydroxyAtoms, kHydroxyStrokes},     CornerGroup{"CHO", kAldehydeAtoms, kAldehydeStrokes},
    CornerGroup{"COOH", kCarboxylAtoms, kCarboxylStrokes}, CornerGroup{"NO2", kNitroAtoms, kNitroStrokes},
    CornerGroup{"CN", kNitrileAtoms, kNitrileStrokes},     CornerGroup{"OCOCH3", kAcetoxyAtoms, kAcetoxyStrokes},
    CornerGroup{"SH", kThiolAtoms, kHydroxyStrokes},
};

const CornerGroup* DrawnAtomByAtom(std::string_view written) {
    for (const CornerGroup& group : kCornerGroups)
        if (group.written == written) return &group;
    return nullptr;
}

int64_t MarkerEnd(const Scan& s, int64_t from) {
    int64_t end = from;
    while (end <= s.n && s.at(end) != ')') ++end;
    return end;
}

// outwards: +1 at the right corners, -1 at the left ones; away: +1 below
// the ring, -1 above it.
void DrawCornerGroup(Scan& s, const CornerGroup& group, int64_t x, int64_t y, int64_t outwards, int64_t away) {
    for (const Atom& atom : group.atoms)
        s.label(s.col(x + outwards * atom.dx - 4), s.row(y + away * atom.away - 14), atom.text);
    for (const Stroke& stroke : group.strokes)
        s.line(s.col(x + outwards * stroke.dx1), s.row(y + away * stroke.away1), s.col(x + outwards * stroke.dx2),
               s.row(y + away * stroke.away2));
}

void RingCornerGroup(Scan& s, unsigned char corner, int64_t first, int64_t last) {
    const bool lower = corner == '2' || corner == '3';
    const bool left = corner == '2' || corner == '6';
    const int64_t x = left ? -7 : 33;
    if (first > last || (!lower && corner != '5' && corner != '6')) return;
    if (lower) s.line(s.col(x), s.row(91), s.col(x), s.row(106));
    else s.line(s.col(x), s.row(17), s.col(x), s.row(2));
    // The first atom's centre: below the stroke's end, or above it.
    const int64_t y = lower ? 113 : -8;
    if (const CornerGroup* group = DrawnAtomByAtom(s.run(first, last))) {
        DrawCornerGroup(s, *group, x, y, left ? -1 : 1, lower ? 1 : -1);
        return;
    }
    s.label(s.col(x - 4), s.row(y - 14), s.run(first, last));
}

}  // namespace

void RingCornerGroups(Scan& s) {
    const int64_t end = MarkerEnd(s, s.p + 4);
    for (int64_t k = s.p + 4; k < end;) {
        int64_t next = k + 1;
        while (next < end && s.at(next) != '/') ++next;
        if (s.at(k) == '/' && k + 1 < next) RingCornerGroup(s, s.at(k + 1), k + 2, next - 1);
        k = next;
    }
}

void SkipRingCornerGroups(Scan& s) {
    const int64_t end = MarkerEnd(s, s.p + 4);
    s.moveX(static_cast<int32_t>(-20 * (end - (s.p + 4))));
    s.p = end - 1;
}

}  // namespace molvana
