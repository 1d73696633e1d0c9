/*
 * A fixed table pairs former spellings with present names, searched linearly and byte for byte.
 */
#include "core/catalogue/former_names.h"

namespace molvana {

namespace {

constexpr FormerName kFormerNames[] = {
    {"Ethylflourid", "Ethylfluorid"},
    {"Methylflourid", "Methylfluorid"},
    {"Propanal-Cyanhdrin", "Propanal-Cyanhydrin"},
    {"Terephtals\xE4ure", "Terephthals\xE4ure"},
};

}  // namespace

std::span<const FormerName> FormerNames() { return kFormerNames; }

// The views point at string literals, so they stay valid for the whole program.
std::vector<std::string_view> FormerNamesOf(std::string_view name) {
    std::vector<std::string_view> former;
    for (const FormerName& entry : kFormerNames)
        if (entry.name == name) former.push_back(entry.former);
    return former;
}

}  // namespace molvana
