#include "core/render/branch_sides.h"

#include <string_view>

namespace molvana {

namespace {

// Whether the bytes at k.. spell `text`, all within the string.
bool Holds(const Scan& s, int64_t k, std::string_view text) {
    const auto size = static_cast<int64_t>(text.size());
    if (k < 1 || k + size - 1 > s.n) return false;
    for (int64_t i = 0; i < size; ++i)
        if (s.at(k + i) != static_cast<unsigned char>(text[static_cast<size_t>(i)])) return false;
    return true;
}

bool IsBond(unsigned char byte) { return byte == '-' || byte == '='; }

constexpr int64_t kEthylLength = 8;  // "CH(C2H5)"

// The length of the branch group at q that takes part in the turns, or 0.
int64_t BranchLength(const Scan& s, int64_t q) {
    if (Holds(s, q, "CH(C2H5)")) return kEthylLength;
    if (Holds(s, q, "CH(CH3)")) return 7;
    if (Holds(s, q, "C(CH3)") && s.at(q + 6) != '2') return 6;
    return 0;
}

// The start of the branch group bonded right before the one at q, or 0.
int64_t PreviousBranch(const Scan& s, int64_t q) {
    if (!IsBond(s.at(q - 1)) || s.at(q - 2) != ')') return 0;
    for (const int64_t length : {int64_t{8}, int64_t{7}, int64_t{6}}) {
        const int64_t start = q - 1 - length;
        if (start >= 1 && (start == 1 || IsBond(s.at(start - 1))) && BranchLength(s, start) == length) return start;
    }
    return 0;
}

// The start of the branch group bonded right after the one at q, or 0.
int64_t NextBranch(const Scan& s, int64_t q) {
    const int64_t end = q + BranchLength(s, q);
    return IsBond(s.at(end)) && BranchLength(s, end + 1) > 0 ? end + 1 : 0;
}

// The length of a group at k with a side group beside the chain that a
// "C(CH3)2" crowds, or 0.
int64_t CrowdingLength(const Scan& s, int64_t k) {
    if (BranchLength(s, k) > 0) return BranchLength(s, k);
    return Holds(s, k, "CH(NH2)") || Holds(s, k, "C(CH3)2") ? 7 : 0;
}

}  // namespace

bool CrowdedBefore(const Scan& s, int64_t q) {
    if (!IsBond(s.at(q - 1)) || s.at(q - 2) == '2') return false;
    for (const int64_t length : {int64_t{8}, int64_t{7}, int64_t{6}}) {
        const int64_t start = q - 1 - length;
        if (start >= 1 && (start == 1 || IsBond(s.at(start - 1))) && CrowdingLength(s, start) == length) return true;
    }
    return false;
}

bool CrowdedAfter(const Scan& s, int64_t q) { return IsBond(s.at(q + 7)) && CrowdingLength(s, q + 8) > 0; }

bool BranchTurnsUpward(const Scan& s, int64_t q) {
    const int64_t length = BranchLength(s, q);
    if (length == 0) return false;
    // Most branches stand alone, with no branch group bonded on either side
    // (each ends in "3)" or "5)" and starts with "C(" or "CH("): they hang
    // below. Asked for every branch drawn, so this is settled before
    // walking the run.
    const int64_t after = q + length + 1;
    const bool branchBefore = IsBond(s.at(q - 1)) && s.at(q - 2) == ')' && (s.at(q - 3) == '3' || s.at(q - 3) == '5');
    const bool branchAfter = IsBond(s.at(after - 1)) && s.at(after) == 'C' &&
                             (s.at(after + 1) == '(' || (s.at(after + 1) == 'H' && s.at(after + 2) == '('));
    if (!branchBefore && !branchAfter) return false;
    int64_t first = q, index = 0;
    for (int64_t before = PreviousBranch(s, first); before != 0; before = PreviousBranch(s, first)) {
        first = before;
        ++index;
    }
    // The turns start so that the run's first ethyl branch hangs below.
    int64_t anchor = 0;
    for (int64_t k = first, i = 0; k != 0; k = NextBranch(s, k), ++i) {
        if (BranchLength(s, k) == kEthylLength) {
            anchor = i;
            break;
        }
    }
    return (index - anchor) % 2 != 0;
}

bool AminoTurnsUpward(const Scan& s, int64_t q) {
    const int64_t before = PreviousBranch(s, q);
    if (before != 0 && !BranchTurnsUpward(s, before)) return true;
    const int64_t after = q + 7;
    return Holds(s, q, "CH(NH2)") && IsBond(s.at(after)) && Holds(s, after + 1, "CH(C2H5)") &&
           !BranchTurnsUpward(s, after + 1);
}

}  // namespace molvana
