// The notation's own vocabulary: the triple-bond byte 0xF0 of a formula
// string and the "#" that stands for it wherever people read or type one.
// The renderer, the chemistry and the front ends all take the byte from here.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// The byte that stands for a triple bond in a formula string.
inline constexpr unsigned char TripleBond = 0xF0;

// The formula string with each triple-bond byte shown as '#': the form of
// captions, listings and texts for people.
std::string TripleBondsAsHash(std::string_view formula);

// Typed text with each '#' read as the triple-bond byte.
std::string HashAsTripleBonds(std::string_view text);

}  // namespace molvana
