// The texts that go with a pair of catalogue rows. Until the catalogue
// carries them itself, the page's binding keeps them here, worded as the
// window words them.
#pragma once

#include <cstddef>
#include <string>

namespace molvana::web {

// "oben: Ethanol, C H 3, C H 2, O H; unten: Methanol, C H 3, O H" (UTF-8).
std::string PairDescription(size_t upper, size_t lower);

// "Ethanol: CH3-CH2-(OH)\nPropan: CH3-CH2-CH3\n" (UTF-8).
std::string PairText(size_t upper, size_t lower);

// "Ethanol (oben), Propan (unten)" (UTF-8).
std::string PairHeading(size_t upper, size_t lower);

// "Ethanol_und_Propan.png" for the extension "png" (UTF-8).
std::string PairFileName(size_t upper, size_t lower, const std::string& extension);

}  // namespace molvana::web
