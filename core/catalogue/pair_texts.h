// The texts that go with a picture of two compounds, for every front end:
// names and formula strings for the clipboard, a heading for the printed
// page (each also with the compounds' facts, for when the window shows
// them), a file name, and what a screen reader says of the drawing. All
// UTF-8; the compounds' strings are Windows-1252.
#pragma once

#include <string>
#include <string_view>

#include "core/catalogue/catalogue.h"
#include "core/text/school_formula.h"

namespace molvana {

// The compounds the upper and the lower pane show.
struct CompoundPair {
    Compound upper;
    Compound lower;
};

// One line for each pane, "name: formula", the formula written as the
// captions write it: "Ethanol: CH3-CH2-(OH)" ("#" for the triple bond), or
// "Ethanol: CH₃–CH₂–OH".
std::string PairText(const CompoundPair& pair, CaptionStyle formulas);

// PairText with each compound's facts after its formula, and their
// relation as a third line:
//   "Ethanol: CH3-CH2-(OH) – C₂H₆O, 46,07 g/mol, Alkohol"
//   "Methanol: CH3-(OH) – CH₄O, 32,04 g/mol, Alkohol"
//   "Homologe (unterscheiden sich um CH₂)"
std::string PairTextWithFacts(const CompoundPair& pair, CaptionStyle formulas);

// "<upper name> (oben), <lower name> (unten)".
std::string PairHeading(const CompoundPair& pair);

// "Ethanol (oben): C₂H₆O, 46,07 g/mol, Alkohol; Methanol (unten): CH₄O,
// 32,04 g/mol, Alkohol; Homologe (unterscheiden sich um CH₂)".
std::string PairHeadingWithFacts(const CompoundPair& pair);

// Both names joined by "und", made safe as a file name the way the
// exporter names its files, then "." and the extension.
std::string PairFileName(const CompoundPair& pair, std::string_view extension);

// What a screen reader says of one pane: for pane "oben", "oben: Ethanol,
// C H 3, C H 2, O H, " and the facts as SpokenFacts says them; without a
// compound, that none is chosen; with a name but no formula, the name alone.
std::string PaneDescription(std::string_view pane, const Compound* compound);

// Both panes' descriptions and, when both have a formula, their relation:
// "oben: ...; unten: ...; Vergleich: Homologe (unterscheiden sich um C H 2)".
std::string DrawingDescription(const Compound* upper, const Compound* lower);

}  // namespace molvana
