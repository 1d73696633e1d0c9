// What the exporter draws: a formula string or a catalogue name as given on
// the command line (UTF-8), turned into the renderer's bytes; and the
// catalogue as a listing.
#pragma once

#include <cstddef>
#include <string>

#include "core/catalogue/catalogue.h"

namespace molvana {

inline constexpr size_t kMaxFormulaBytes = 1000;

// The formula as the renderer reads it: Windows-1252 bytes, with "#" and
// "ð" both standing for the triple-bond byte. Throws a usage Error
// for a character without a Windows-1252 byte or more than
// kMaxFormulaBytes bytes.
std::string FormulaFromArgument(const std::string& utf8);

// The compound of this name, letter case, blanks around it and Unicode
// normalisation aside; a name the catalogue once spelt differently counts as
// well, and so does any name the parser reads (core/names): the catalogue's
// row of its molecule, or, for a molecule outside the catalogue, the name
// with the writer's formula string. Throws a usage Error for a name that is
// too long, fits several compounds (the message names them, best first), or
// is neither the catalogue's nor readable (the message gives the parser's
// German reason and suggests close names), or whose molecule the notation
// cannot write.
Compound CompoundOfName(const std::string& utf8Name);

// Its formula string.
std::string FormulaOfName(const std::string& utf8Name);

// The catalogue as text, one compound a line: row number, formula string
// with '#' for the triple bond, name; tab-separated, UTF-8.
std::string CatalogueListing();

}  // namespace molvana
