/*
 * Cuts each descriptor into words, files every known word under the part it describes, and
 * compares the two sets part by part. Words it does not know are left out and so have no effect on
 * the result. The parts are views into the caller's strings or literals, so nothing is copied.
 */
#include "core/chem/stereo.h"

#include <array>

namespace molvana::chem {

namespace {

enum Part { kFischer, kCip, kDoubleBond, kRotation, kPartCount };

using Parts = std::array<std::string_view, kPartCount>;

// One part of a descriptor, without its parentheses, in its place.
void Place(std::string_view word, Parts& parts) {
    // "cis" and "trans" are stored as "Z" and "E", so that the comparison can be a plain one of
    // text.
    if (word == "D" || word == "L" || word == "DL" || word == "meso") parts[kFischer] = word;
    else if (word == "R" || word == "S") parts[kCip] = word;
    else if (word == "Z" || word == "cis") parts[kDoubleBond] = "Z";
    else if (word == "E" || word == "trans") parts[kDoubleBond] = "E";
    else if (word == "+" || word == "-") parts[kRotation] = word;
}

// "D-(+)" -> D and +; the parts are joined by '-' outside parentheses.
Parts Split(std::string_view descriptor) {
    Parts parts{};
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i <= descriptor.size(); ++i) {
        // A '-' is supplied past the end so that the last word is filed like the others. In
        // "D-(-)" the inner dash is at depth 1 and does not cut.
        const char c = i < descriptor.size() ? descriptor[i] : '-';
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != '-' || depth > 0) continue;
        std::string_view word = descriptor.substr(start, i - start);
        if (word.size() >= 2 && word.front() == '(' && word.back() == ')') word = word.substr(1, word.size() - 2);
        Place(word, parts);
        start = i + 1;
    }
    return parts;
}

bool FixesAnything(const Parts& parts) {
    for (std::string_view part : parts)
        if (!part.empty()) return true;
    return false;
}

}  // namespace

StereoMatch MatchStereo(std::string_view first, std::string_view second) {
    const Parts a = Split(first), b = Split(second);
    // A part that only one side names is no contradiction: "D" and "D-(+)" count as the same.
    for (int i = 0; i < kPartCount; ++i)
        if (!a[i].empty() && !b[i].empty() && a[i] != b[i]) return StereoMatch::kDifferent;
    if (FixesAnything(a) != FixesAnything(b)) return StereoMatch::kOneLeavesItOpen;
    return StereoMatch::kSame;
}

}  // namespace molvana::chem
