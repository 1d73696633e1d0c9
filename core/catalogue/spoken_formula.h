// A formula string as a screen reader should say it: element letters and
// digits one by one ("C H 3"), groups between bonds and brackets set apart by
// commas, and double and triple bonds in words.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// "CH3-CH2-OH" becomes "C H 3, C H 2, O H"; "CH2=CH2" becomes
// "C H 2, Doppelbindung, C H 2"; the triple-bond byte reads
// "Dreifachbindung"; "CH3-CH(OH)-CH3" becomes "C H 3, C H, O H, C H 3".
// Windows-1252 in, UTF-8 out.
std::string SpokenFormula(std::string_view formula);

}  // namespace molvana
