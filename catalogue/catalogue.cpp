#include "catalogue/catalogue.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "render/cp1252.h"

namespace molvana {

// Generated at build time from catalogue/compounds.txt (UTF-8).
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

// Lower case for the letters of Windows-1252 that have one in the Latin-1
// range (so "Ä" matches "ä"); other bytes stay as they are.
unsigned char FoldCase(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return byte + ('a' - 'A');
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return byte + 0x20;
    return byte;
}

size_t EditDistanceIgnoringCase(std::string_view a, std::string_view b) {
    std::vector<size_t> previous(b.size() + 1);
    std::vector<size_t> current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        const unsigned char ai = FoldCase(static_cast<unsigned char>(a[i - 1]));
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = ai == FoldCase(static_cast<unsigned char>(b[j - 1]));
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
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

std::vector<std::string> CloseNames(std::string_view name, size_t max) {
    struct Candidate {
        size_t distance;
        const std::string* name;
    };
    std::vector<Candidate> candidates;
    for (const Compound& compound : Compounds())
        candidates.push_back({EditDistanceIgnoringCase(name, compound.name), &compound.name});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });

    std::vector<std::string> nearest;
    for (size_t i = 0; i < std::min(max, candidates.size()); ++i) nearest.push_back(*candidates[i].name);
    return nearest;
}

}  // namespace molvana
