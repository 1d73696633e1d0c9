// The notation's own text forms: the triple-bond byte 0xF0 of a formula
// string and the "#" that stands for it wherever people read or type one.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// The formula string with each triple-bond byte shown as '#': the form of
// captions, listings and texts for people.
std::string TripleBondsAsHash(std::string_view formula);

// Typed text with each '#' read as the triple-bond byte.
std::string HashAsTripleBonds(std::string_view text);

}  // namespace molvana
