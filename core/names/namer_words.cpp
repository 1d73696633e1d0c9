/*
 * Holds the word parts and the ordering rules that the ring and branch code build names from.
 * Prefixes are sorted by one shared comparison, used both for writing them and for listing their
 * locants when numberings are compared, so the two agree on the order. Sorting comes before
 * multipliers are added, which keeps "di" or "bis" from affecting the alphabet. The functions keep
 * no state and sort their own copies of the lists.
 */
#include "core/names/namer_words.h"

#include <algorithm>
#include <array>

namespace molvana::names {

std::optional<std::string> ChainStem(int carbons) {
    static constexpr std::array<std::string_view, 24> kStems = {
        "meth",     "eth",     "prop",    "but",   "pent",    "hex",      "hept",     "oct",
        "non",      "dec",     "undec",   "dodec", "tridec",  "tetradec", "pentadec", "hexadec",
        "heptadec", "octadec", "nonadec", "icos",  "henicos", "docos",    "tricos",   "tetracos",
    };
    if (carbons < 1 || carbons > static_cast<int>(kStems.size())) return std::nullopt;
    return std::string(kStems[static_cast<size_t>(carbons - 1)]);
}

std::string Multiplier(int count, bool compound) {
    static constexpr std::array<std::string_view, 23> kSimple = {
        "di",       "tri",      "tetra",  "penta",    "hexa",      "hepta",     "octa",     "nona",
        "deca",     "undeca",   "dodeca", "trideca",  "tetradeca", "pentadeca", "hexadeca", "heptadeca",
        "octadeca", "nonadeca", "icosa",  "henicosa", "docosa",    "tricosa",   "tetracosa"};
    if (count <= 1) return {};
    // The table starts at two, so its 23 entries reach 24; a count of 25 returns the marker
    // character in place of a word.
    if (count > static_cast<int>(kSimple.size()) + 1) return std::string(1, kNoMultiplier);
    if (compound) {
        if (count == 2) return "bis";
        if (count == 3) return "tris";
    }
    const std::string simple(kSimple[static_cast<size_t>(count - 2)]);
    return compound ? simple + "kis" : simple;
}

std::string LocantList(std::vector<int> locants) {
    // The nitrogen locant is 0 and therefore sorts to the front: 3, 0, 2 gives "N,2,3".
    std::sort(locants.begin(), locants.end());
    std::string text;
    for (const int locant : locants) {
        if (!text.empty()) text += ',';
        text += locant == kNitrogenLocant ? "N" : std::to_string(locant);
    }
    return text;
}

std::string AlphabeticKey(std::string_view name) {
    std::string key;
    for (const char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) key += static_cast<char>(c | 0x20);
    return key;
}

namespace {

bool AlphabeticBefore(const CitedPrefix& a, const CitedPrefix& b) {
    const std::string ka = AlphabeticKey(a.name), kb = AlphabeticKey(b.name);
    if (ka != kb) return ka < kb;
    // "1-methylpropyl" and "2-methylpropyl" share a key; comparing the full names keeps equal ones
    // side by side, which the grouping in JoinPrefixes relies on.
    if (a.name != b.name) return a.name < b.name;
    return a.locant < b.locant;
}

}  // namespace

std::string JoinPrefixes(std::vector<CitedPrefix> prefixes, bool withLocants) {
    std::sort(prefixes.begin(), prefixes.end(), AlphabeticBefore);
    // With an N locant all are written: without it the name means another compound.
    withLocants = withLocants || std::any_of(prefixes.begin(), prefixes.end(),
                                             [](const CitedPrefix& p) { return p.locant == kNitrogenLocant; });
    std::string text;
    for (size_t i = 0; i < prefixes.size();) {
        size_t end = i;
        std::vector<int> locants;
        // One run of equal names becomes one citation: "1-methylethyl" at 2 and 4 gives
        // "2,4-bis(1-methylethyl)".
        while (end < prefixes.size() && prefixes[end].name == prefixes[i].name)
            locants.push_back(prefixes[end++].locant);
        const CitedPrefix& p = prefixes[i];
        if (withLocants) {
            // The hyphen goes only between citations, so the caller can append the parent word
            // directly.
            if (!text.empty()) text += '-';
            text += LocantList(locants) + '-';
        }
        const int count = static_cast<int>(locants.size());
        text += Multiplier(count, p.compound);
        text += p.compound ? "(" + p.name + ")" : p.name;
        i = end;
    }
    return text;
}

std::vector<int> AlphabeticLocants(std::vector<CitedPrefix> prefixes) {
    std::sort(prefixes.begin(), prefixes.end(), AlphabeticBefore);
    std::vector<int> locants;
    for (const CitedPrefix& p : prefixes) locants.push_back(p.locant);
    return locants;
}

std::string Capitalised(std::string name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // An N locant ("N-phenyl...") is no letter of the name.
        const bool nitrogenLocant = c == 'N' && i + 1 < name.size() && (name[i + 1] == '-' || name[i + 1] == ',');
        // In "N,N-dimethyl..." both N are passed over and the d is raised.
        if (nitrogenLocant) continue;
        if (c >= 'a' && c <= 'z') {
            name[i] = static_cast<char>(c - 'a' + 'A');
            break;
        }
        if (c >= 'A' && c <= 'Z') break;
    }
    return name;
}

}  // namespace molvana::names
