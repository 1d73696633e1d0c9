// The notes beside the lists: the drawing conventions, ten lines, each but
// the last ending with one blank.
#pragma once

#include <array>
#include <string_view>

namespace molvana {

inline constexpr std::array<std::string_view, 10> kNotesLines = {
    "Mehrfachbindungen werden ",
    "durch mehrere Striche ",
    "gekennzeichnet. ",
    "Benzolringe werden nicht ",
    "mit den C- und H-Atomen ",
    "beschriftet. Die nicht an der ",
    "Bindung beteiligten ",
    "Sauerstoffekelektronen ",  // sic: the window's text as designed, spelling and all
    "werden besonders ",
    "ausgewiesen.",
};

}  // namespace molvana
