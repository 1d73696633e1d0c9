// Names that earlier versions of the catalogue spelt wrongly. A teacher who
// learnt the old spelling, or kept it in a script, still finds the compound
// by it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace molvana {

struct FormerName {
    std::string_view former;  // Windows-1252
    std::string_view name;    // the compound's name now
};

std::span<const FormerName> FormerNames();

// The former names of the compound now called `name`; mostly none.
std::vector<std::string_view> FormerNamesOf(std::string_view name);

}  // namespace molvana
