// A formula string written as a school book writes a condensed structural
// formula ("Halbstrukturformel"): the bonds between groups as an en dash,
// "=" and "≡", a benzene ring by what is left of its hydrogens once its side
// groups take their places (C₆H₅, C₆H₄, C₆H₃), the digits as subscripts,
// and the brackets balanced. The notation's own brackets around a whole
// group go; those of a side group in a chain (CH(OH)) stay.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// `formula` is Windows-1252 with the triple-bond byte; the result is UTF-8.
std::string SchoolBookFormula(std::string_view formula);

// How a caption, or a text beside the picture, writes a formula: as the
// formula string (the default), or as a school book writes a condensed
// structural formula.
enum class CaptionStyle { kFormulaString, kSchoolBook };

// `formula` in `style`, as UTF-8: the formula string with "#" for each
// triple-bond byte, or SchoolBookFormula.
std::string FormulaInStyle(std::string_view formula, CaptionStyle style);

}  // namespace molvana
