/*
 * Swaps one byte for another in a copy of the text, so its length and the position of every other
 * character stay the same.
 */
#include "core/text/notation.h"

#include <algorithm>
namespace molvana {

std::string TripleBondsAsHash(std::string_view formula) {
    std::string shown(formula);
    std::replace(shown.begin(), shown.end(), static_cast<char>(TripleBond), '#');
    return shown;
}

std::string HashAsTripleBonds(std::string_view text) {
    std::string formula(text);
    std::replace(formula.begin(), formula.end(), '#', static_cast<char>(TripleBond));
    return formula;
}

}  // namespace molvana
