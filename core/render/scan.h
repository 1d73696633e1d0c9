// The state of one DrawStructure call, shared by the rule groups.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/render/primitives.h"
#include "core/render/structure.h"

namespace molvana {

// A label's text: one or two bytes, held in the object itself, so that
// drawing a label never allocates.
class LabelText {
public:
    explicit LabelText(unsigned char first) : bytes_{static_cast<char>(first), 0}, size_(1) {}
    LabelText(unsigned char first, unsigned char second)
        : bytes_{static_cast<char>(first), static_cast<char>(second)}, size_(2) {}

    operator std::string_view() const { return {bytes_, size_}; }

private:
    char bytes_[2];
    size_t size_;
};

// How far from the position it is tried at (or from either end of the
// string) a rule reads at most; the scan's bytes carry this many 0 bytes on
// either side, so that a read never needs a bounds check.
inline constexpr int64_t kReadReach = 32;

// The canvas seen from one point: a rule that draws several labels and
// strokes around its position takes that point once, and the point and the
// canvas stay in registers across the canvas calls (the scan's own fields
// are read again after every call, which might have changed them).
class Pen {
public:
    Pen(Canvas& canvas, int64_t x, int64_t y) : canvas_(canvas), x_(x), y_(y) {}

    void label(int64_t dx, int64_t dy, std::string_view t) const { PutLabel(canvas_, x_ + dx, y_ + dy, t); }
    void line(int64_t dx1, int64_t dy1, int64_t dx2, int64_t dy2) const {
        PutLine(canvas_, x_ + dx1, y_ + dy1, x_ + dx2, y_ + dy2);
    }

private:
    Canvas& canvas_;
    const int64_t x_;
    const int64_t y_;
};

class Scan {
public:
    // `padded`: the formula's bytes with kReadReach 0 bytes before and after
    // them.
    Scan(Canvas& canvas, std::string_view formula, const unsigned char* padded, int32_t x, int32_t y)
        : n(static_cast<int64_t>(formula.size())),
          X(x),
          Y(y),
          canvas_(canvas),
          S_(formula),
          positions_(padded + kReadReach - 1) {}

    const int64_t n;  // length of the formula string
    int64_t p = 1;    // current position, 1-based
    int32_t X;        // the cursor; carries over between positions
    const int32_t Y;  // the base line

    // The byte at position k; 0 outside 1..n (k at most kReadReach beyond).
    unsigned char at(int64_t k) const { return positions_[k]; }
    // The one-character label text made of the byte at position k.
    LabelText text(int64_t k) const { return LabelText(at(k)); }
    // The two-character label text made of the bytes at k and k + 1.
    LabelText text2(int64_t k) const { return LabelText(at(k), at(k + 1)); }
    // The bytes at first..last, both within 1..n.
    std::string_view run(int64_t first, int64_t last) const {
        return S_.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
    }

    // Coordinates in the rule tables' terms: col(k) = X + 20p + k,
    // fromX(k) = X + k, row(k) = Y + k.
    int64_t col(int64_t k) const { return int64_t{X} + 20 * p + k; }
    int64_t fromX(int64_t k) const { return int64_t{X} + k; }
    int64_t row(int64_t k) const { return int64_t{Y} + k; }

    // Moves the cursor; wraps at 32 bits like the rest of the arithmetic.
    void moveX(int32_t delta) { X = static_cast<int32_t>(static_cast<uint32_t>(X) + static_cast<uint32_t>(delta)); }

    // A pen at col(0), row(0), or at fromX(0), row(0).
    Pen atColumn() const { return Pen(canvas_, col(0), row(0)); }
    Pen atCursor() const { return Pen(canvas_, fromX(0), row(0)); }

    void label(int64_t x, int64_t y, std::string_view t) { PutLabel(canvas_, x, y, t); }
    void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) { PutLine(canvas_, x1, y1, x2, y2); }
    void circle(int64_t x, int64_t y, int64_t r) { PutCircle(canvas_, x, y, r); }

private:
    Canvas& canvas_;
    std::string_view S_;
    const unsigned char* positions_;  // positions_[k]: the byte at position k
};

// The length of a side group's bytes after its '(' at k - 1, up to its ')',
// where they are written as the catalogue writes them: "OH)", "SH)",
// "NH2)", "NO2)", "Br)", "Cl)", "CH3)", "I)" or "F)"; else 0. Once the
// group is drawn, its bytes draw nothing where they stand (none is a bond,
// none follows one, the 'C' of "Cl" starts no carbon group, and a methyl
// group inside parentheses is neither the first group nor the last), so
// the scan passes over them.
inline int64_t SideGroupLength(const Scan& s, int64_t k) {
    const unsigned char second = s.at(k + 1);
    const unsigned char third = s.at(k + 2);
    switch (s.at(k)) {
        case 'O':
        case 'S': return second == 'H' && third == ')' ? 3 : 0;
        case 'N': return (second == 'H' || second == 'O') && third == '2' && s.at(k + 3) == ')' ? 4 : 0;
        case 'B': return second == 'r' && third == ')' ? 3 : 0;
        case 'C':
            if (second == 'l') return third == ')' ? 3 : 0;
            return second == 'H' && third == '3' && s.at(k + 3) == ')' ? 4 : 0;
        case 'I':
        case 'F': return second == ')' ? 2 : 0;
        default: return 0;
    }
}

// The rule groups, in the order DrawStructure tries them at a position.
// At "CH" the byte after the H picks one group:
void BranchRules(Scan& s);     // "CH("
void AldehydeRules(Scan& s);   // "CHO"
void MethineRules(Scan& s);    // "CH-", "CH="
void AlkyneRules(Scan& s);     // "CH" and 0xF0
void MethyleneRules(Scan& s);  // "CH2"
void MethylRules(Scan& s);     // "CH3"
void MethaneRules(Scan& s);    // "CH4"
// At any other 'C':
void MethylatedCarbonRules(Scan& s);  // C followed by '(': "C(CH3)", "C(CH3)2", "C(Cl)2", "C(OH)(COOH)"
void CarbonRules(Scan& s);            // ring, nitrile, carbonyl and bonded carbons
// At other bytes:
void TerminalHydrogenRule(Scan& s);  // a final 'H' after '-'
void LeadingGroupRules(Scan& s);     // 'H' or '(' at position 1
void SingleBondRules(Scan& s);       // '-'
void DoubleBondRules(Scan& s);       // '='
void TripleBondRules(Scan& s);       // 0xF0
void ChainAtomRules(Scan& s);        // 'O' or 'N' after a bond character

// A ring's corner groups, drawn from the ring's column before its hexagon;
// then the scan skips their bytes, the cursor moved back by their columns,
// and goes on at the ring's ')'.
void RingCornerGroups(Scan& s);
void SkipRingCornerGroups(Scan& s);

}  // namespace molvana
