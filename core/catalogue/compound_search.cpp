#include "core/catalogue/compound_search.h"

#include "core/text/cp1252.h"
#include "core/text/notation.h"

namespace molvana {

namespace {

bool IsIgnoredInNames(unsigned char byte) {
    return byte == '-' || byte == ',' || byte == ' ' || byte == '\t' || byte == 0xA0;
}

bool IsBlank(unsigned char byte) { return byte == ' ' || byte == '\t' || byte == 0xA0; }

}  // namespace

std::string NameSearchKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (unsigned char byte : text) {
        if (IsIgnoredInNames(byte)) continue;
        byte = LowerCaseCp1252(byte);
        switch (byte) {
            case 0xE4: key += 'a'; break;  // ä
            case 0xF6: key += 'o'; break;  // ö
            case 0xFC: key += 'u'; break;  // ü
            case 0xDF: key += "ss"; break;  // ß
            case 'e':
                // "ae", "oe" and "ue" are the umlauts spelt out.
                if (key.empty() || (key.back() != 'a' && key.back() != 'o' && key.back() != 'u')) key += 'e';
                break;
            default: key += static_cast<char>(byte);
        }
    }
    return key;
}

CompoundQuery::CompoundQuery(std::string_view query)
    : nameKey_(NameSearchKey(query)), formulaPart_(HashAsTripleBonds(query)) {
    std::erase_if(formulaPart_, [](char c) { return IsBlank(static_cast<unsigned char>(c)); });
}

bool CompoundQuery::Matches(const Compound& compound) const {
    if (!nameKey_.empty() && NameSearchKey(compound.name).find(nameKey_) != std::string::npos) return true;
    return !formulaPart_.empty() && compound.formula.find(formulaPart_) != std::string::npos;
}

std::vector<size_t> MatchingCompounds(std::string_view query, std::span<const Compound> compounds) {
    const CompoundQuery compiled(query);
    std::vector<size_t> matches;
    if (compiled.Empty()) return matches;
    for (size_t i = 0; i < compounds.size(); ++i) {
        if (compiled.Matches(compounds[i])) matches.push_back(i);
    }
    return matches;
}

}  // namespace molvana
