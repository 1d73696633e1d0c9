#include "core/catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "core/text/cp1252.h"

namespace molvana {

// Generated at build time from core/catalogue/compounds.txt (UTF-8).
std::string_view EmbeddedCatalogueUtf8();

namespace {

// The catalogue text split into lines; a CR before a line end is dropped so
// that a checkout with Windows line ends embeds the same lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Windows1252(const std::string& line) {
    std::optional<std::string> bytes = Utf8ToCp1252(line);
    if (!bytes) throw std::runtime_error("compound catalogue line has no Windows-1252 form: " + line);
    return std::move(*bytes);
}

// Formula line, then name line, for each compound.
std::vector<Compound> LoadCatalogue() {
    const std::vector<std::string> lines = SplitLines(EmbeddedCatalogueUtf8());
    if (lines.size() % 2 != 0) throw std::runtime_error("compound catalogue ends with a formula line without its name");
    std::vector<Compound> compounds;
    compounds.reserve(lines.size() / 2);
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        compounds.push_back({Windows1252(lines[i]), Windows1252(lines[i + 1])});
    return compounds;
}

// The catalogue's names with their case folded, made once.
const std::vector<std::string>& FoldedNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> folded;
        for (const Compound& compound : Compounds()) folded.push_back(CaseFolded(compound.name));
        return folded;
    }();
    return names;
}

// Levenshtein distance between two case-folded strings, on one row of
// costs that the caller keeps from one comparison to the next.
size_t EditDistanceByRows(std::string_view a, std::string_view b, std::vector<size_t>& row) {
    row.resize(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        const char ai = a[i - 1];
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (ai == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The same distance for a `pattern` of 1 to 64 bytes, a column of costs at a
// time held as bits (Myers' bit-vector algorithm with Hyyrö's change for
// whole strings): one pass over `text` with a few word operations a byte.
size_t EditDistanceByBits(std::string_view text, std::string_view pattern) {
    std::array<uint64_t, 256> matches{};
    for (size_t k = 0; k < pattern.size(); ++k) matches[static_cast<unsigned char>(pattern[k])] |= uint64_t{1} << k;
    const uint64_t last = uint64_t{1} << (pattern.size() - 1);
    uint64_t plusV = ~uint64_t{0}, minusV = 0;
    size_t distance = pattern.size();
    for (const char c : text) {
        const uint64_t eq = matches[static_cast<unsigned char>(c)];
        const uint64_t xv = eq | minusV;
        const uint64_t xh = (((eq & plusV) + plusV) ^ plusV) | eq;
        uint64_t plusH = minusV | ~(xh | plusV);
        uint64_t minusH = plusV & xh;
        if (plusH & last) ++distance;
        else if (minusH & last) --distance;
        plusH = (plusH << 1) | 1;
        minusH <<= 1;
        plusV = minusH | ~(xv | plusH);
        minusV = plusH & xv;
    }
    return distance;
}

size_t EditDistance(std::string_view a, std::string_view b, std::vector<size_t>& row) {
    if (b.empty()) return a.size();
    if (b.size() <= 64) return EditDistanceByBits(a, b);
    return EditDistanceByRows(a, b, row);
}

}  // namespace

std::span<const Compound> Compounds() {
    static const std::vector<Compound> compounds = LoadCatalogue();
    return compounds;
}

const Compound* FindCompound(std::string_view name) {
    for (const Compound& compound : Compounds())
        if (compound.name == name) return &compound;
    return nullptr;
}

std::string CaseFolded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = static_cast<char>(LowerCaseCp1252(static_cast<unsigned char>(c)));
    return folded;
}

std::vector<std::string> CloseNames(std::string_view name, size_t max) {
    struct Candidate {
        size_t distance;
        const std::string* name;
    };
    const auto compounds = Compounds();
    const std::vector<std::string>& foldedNames = FoldedNames();
    const std::string folded = CaseFolded(name);
    std::vector<size_t> row;
    std::vector<Candidate> candidates;
    candidates.reserve(compounds.size());
    for (size_t i = 0; i < compounds.size(); ++i)
        candidates.push_back({EditDistance(folded, foldedNames[i], row), &compounds[i].name});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

    std::vector<std::string> nearest;
    for (size_t i = 0; i < std::min(max, candidates.size()); ++i) nearest.push_back(*candidates[i].name);
    return nearest;
}

}  // namespace molvana
