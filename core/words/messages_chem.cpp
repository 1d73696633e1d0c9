// The compound facts and the relation of two compounds, as a lesson words
// them: the class names are those of the German lesson.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

constexpr MessageEntry kEntries[] = {
    {kClassAlkane, "alkane", "Alkan"},
    {kClassAlkene, "alkene", "Alken"},
    {kClassAlkyne, "alkyne", "Alkin"},
    {kClassAromatic, "aromatic compound", "Aromat"},
    {kClassHalide, "halogen compound", "Halogenverbindung"},
    {kClassAlcohol, "alcohol", "Alkohol"},
    {kClassPhenol, "phenol", "Phenol"},
    {kClassEther, "ether", "Ether"},
    {kClassThiol, "thiol", "Thiol"},
    {kClassAldehyde, "aldehyde", "Aldehyd"},
    {kClassKetone, "ketone", "Keton"},
    {kClassCarboxylicAcid, "carboxylic acid", "Carbons\u00E4ure"},
    {kClassEster, "ester", "Ester"},
    {kClassAnhydride, "anhydride", "Anhydrid"},
    {kClassPeroxyAcid, "peroxy acid", "Peroxycarbons\u00E4ure"},
    {kClassAmine, "amine", "Amin"},
    {kClassAmide, "amide", "Amid"},
    {kClassNitrile, "nitrile", "Nitril"},
    {kClassAzoCompound, "azo compound", "Azoverbindung"},
    {kClassAminoAcid, "amino acid", "Aminos\u00E4ure"},
    {kNoClass, "no compound class", "keine Stoffklasse"},
    {kFormulaUndetermined, "molecular formula cannot be determined", "Summenformel nicht bestimmbar"},
    {kRelationSame, "the same compound", "dieselbe Verbindung"},
    {kRelationStereoisomers, "stereoisomers (same constitution)", "Stereoisomere (gleiche Konstitution)"},
    {kRelationSameConstitution, "same constitution", "gleiche Konstitution"},
    // %1: the molecular formula both share.
    {kRelationIsomers, "isomers: both %1", "Isomere: beide %1"},
    // %1: "CH₂", or "2 CH₂" for two steps and more.
    {kRelationHomologues, "homologues (differ by %1)", "Homologe (unterscheiden sich um %1)"},
    {kRelationDifferent, "different molecular formulas", "verschiedene Summenformeln"},
    {kRelationUndetermined, "relation cannot be determined", "Beziehung nicht bestimmbar"},
};

}  // namespace

std::span<const MessageEntry> ChemMessages() { return kEntries; }
std::span<const MessageInLanguage> ChemMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> ChemMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
