// What a lesson asks of the two compounds a picture shows (molecular
// formula, molar mass, compound classes, and how the two relate) in the
// words of every front end: the lines of the window's Steckbrief, the facts
// on one line for the pair's texts, and what a screen reader says. All
// UTF-8 and German, like the window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/pair_texts.h"
#include "core/chem/facts.h"
#include "core/chem/relation.h"

namespace molvana {

struct PairFacts {
    chem::Facts upper;
    chem::Facts lower;
    chem::Comparison comparison;   // the upper compared with the lower
    std::string upperStereo = {};  // the stereodescriptors the names give
    std::string lowerStereo = {};
};

PairFacts FactsOfPair(const CompoundPair& pair);

// The molecule's current IUPAC name as the namer gives it ("Butan-2-ol"),
// UTF-8; nullopt for a string with a fault or a molecule it does not name.
std::optional<std::string> IupacNameUtf8(const chem::Facts& facts);

// The block of one compound: "C₂H₆O", "46,07 g/mol", "Alkohol"; for a
// string with a fault, "Summenformel nicht bestimmbar" and the reason. The
// IUPAC name follows the formula on its line ("C₄H₁₀O; IUPAC-Name:
// Butan-2-ol") and a name's stereodescriptor the classes on theirs
// ("Carbonsäure, Alken; (Z)-Isomer; die Zeichnung zeigt die Konstitution"),
// so that a block keeps the three lines the sheets make room for.
std::vector<std::string> FactsBlockLines(const chem::Facts& facts, std::string_view stereo = {});

// "Isomere: beide C₄H₁₀O", "Homologe (unterscheiden sich um CH₂)",
// "dieselbe Verbindung", "verschiedene Summenformeln".
std::string RelationLine(const PairFacts& facts);

// The block on one line, without the IUPAC name: "C₂H₆O, 46,07 g/mol,
// Alkohol", or
// "Summenformel nicht bestimmbar: <reason>".
std::string FactsInOneLine(const chem::Facts& facts);

// One compound's facts as a screen reader should say them, formulas spelled
// as SpokenFormula spells a formula string: "Summenformel C 2 H 6 O, molare
// Masse 46,07 Gramm pro Mol, Stoffklasse Alkohol"; for a fault,
// "Summenformel nicht bestimmbar, <reason>".
std::string SpokenFacts(const chem::Facts& facts);

// The relation as a screen reader should say it: "Isomere: beide C 4 H 10 O",
// "Homologe (unterscheiden sich um C H 2)".
std::string SpokenRelation(const PairFacts& facts);

}  // namespace molvana
