// Why a name cannot be read and why the formula notation cannot write a
// molecule. The German texts are those the lesson uses.
#include "core/words/message_table.h"

namespace molvana {

namespace {

using enum MessageId;

// Many texts here are made to go into others. kNameIsEmpty put into kNameUnreadable gives "The
// name cannot be read: it is empty", so a reason starts with a small letter and has no full stop;
// its German "er" refers back to "Der Name" and makes no sense alone. The kFormulaLacks texts are
// noun phrases for kFormulaCannotWrite, which adds the full stop: "it lacks a fitting group." In
// German they follow "ihr fehlt" and so must be in the nominative, "ein Benzolring" and not "einen
// Benzolring". A new reason has to fit its frame in both languages.
constexpr MessageEntry kEntries[] = {
    // %1: the reason.
    {kNameUnreadable, "The name cannot be read: %1", "Der Name ist nicht lesbar: %1"},
    // %1: the part of the name, %2: its position, %3: the reason.
    {kNameUnreadableAt, "The name cannot be read: \u201C%1\u201D at position %2: %3",
     "Der Name ist nicht lesbar: \u201E%1\u201C an Stelle %2: %3"},
    {kNameIsEmpty, "it is empty", "er ist leer"},
    // %1: the reason the reading stopped at.
    {kNameEndsEarly, "it ends too early (%1)", "er endet zu fr\u00FCh (%1)"},
    // %1: the element symbol.
    {kNameAtomOverbonded, "an atom of %1 would have more bonds than it can form",
     "ein %1-Atom h\u00E4tte mehr Bindungen, als es eingehen kann"},
    {kNameParentEndingMissing, "the ending -an, -en or -in of the parent chain is missing here",
     "hier fehlt die Endung -an, -en oder -in der Stammkette"},
    {kNameSuffixMissing, "the ending (-ol, -al, -on, -s\u00E4ure, ...) is missing after the locant",
     "nach der Stellenangabe fehlt die Endung (-ol, -al, -on, -s\u00E4ure, ...)"},
    {kNameUnknownPart, "unknown part of the name", "unbekannter Namensteil"},
    {kNameAlkaneLocant, "an alkane (-an) has no locant", "ein Alkan (-an) hat keine Stellenangabe"},
    {kNameLocantWithoutGroup, "this locant belongs to no group", "diese Stellenangabe geh\u00F6rt zu keiner Gruppe"},
    // %1: the locant, %2: the number of carbon atoms.
    {kNameLocantOutsideChain, "there is no position %1 in a chain of %2 carbon atoms",
     "die Stelle %1 gibt es in einer Kette aus %2 Kohlenstoffatomen nicht"},
    {kNameLocantOutsideChainOfOne, "there is no position %1 in a chain of %2 carbon atom",
     "die Stelle %1 gibt es in einer Kette aus %2 Kohlenstoffatom nicht"},
    {kNameBondLocantOutsideChain, "there is no position %1 for a multiple bond in a chain of %2 carbon atoms",
     "die Stelle %1 gibt es in einer Kette aus %2 Kohlenstoffatomen nicht f\u00FCr eine Mehrfachbindung"},
    {kNameBondLocantOutsideChainOfOne, "there is no position %1 for a multiple bond in a chain of %2 carbon atom",
     "die Stelle %1 gibt es in einer Kette aus %2 Kohlenstoffatom nicht f\u00FCr eine Mehrfachbindung"},
    // %1: the number of locants, %2: the number the multiplier says.
    {kNameLocantCountMismatch, "the number of locants (%1) does not match the multiplier (%2)",
     "die Zahl der Stellen (%1) passt nicht zum Zahlwort (%2)"},
    {kNameEsterAlkylMissing, "the ester lacks its alkyl group (such as ethyl in ethyl ethanoate)",
     "zum Ester fehlt der Alkylrest (etwa Ethyl- in Ethylethanoat)"},
    // %1: the ending, such as "-ol".
    {kNameSuffixLocantMissing, "the locant of the ending %1 is missing", "die Stelle der Endung %1 fehlt"},
    // %1: the ending, %2: the locant given.
    {kNameSuffixNotAtChainEnd, "the ending %1 stands at the end of the chain, not at position %2",
     "die Endung %1 steht am Kettenende, nicht an Stelle %2"},
    {kNameBondLocantMissing, "the locant of the multiple bond is missing", "die Stelle der Mehrfachbindung fehlt"},
    // %1: the locant.
    {kNameLocantTwice, "position %1 is given twice", "die Stelle %1 steht zweimal"},
    {kNameTripleLocantsMismatch, "the locants of the triple bonds are missing or do not match the multiplier",
     "die Stellen der Dreifachbindungen fehlen oder passen nicht zum Zahlwort"},
    // %1: the substituent, such as "chlor".
    {kNamePrefixLocantMissing, "the locant of %1- is missing", "die Stelle von %1- fehlt"},
    // %1: the locant.
    {kNameKetoneWouldBeAldehyde, "at position %1 the group -on would be an aldehyde (-al), not a ketone",
     "an Stelle %1 w\u00E4re die Gruppe -on ein Aldehyd (-al), kein Keton"},
    {kNameMarkOnlyOnRing, "o-, m- and p- hold on the benzene ring only", "o-, m- und p- gelten nur am Benzolring"},
    {kNameMoreAlkylsThanAcids, "more alkyl groups than acid groups", "mehr Alkylreste als S\u00E4uregruppen"},
    {kNameUnknownEsterAlkylPart, "unknown part in the ester's alkyl group",
     "unbekannter Namensteil im Alkylrest des Esters"},
    {kNameAnhydrideNeedsAcids, "an anhydride needs acids", "ein Anhydrid braucht S\u00E4uren"},
    {kNameNotAnAcid, "that is not an acid", "das ist keine S\u00E4ure"},
    // %1: the class word, such as "amin".
    {kNameAlkylCountMismatch, "the number of alkyl groups does not match \u201C%1\u201D",
     "die Zahl der Alkylreste passt nicht zu \u201E%1\u201C"},
    {kNameMissing, "the name is missing here", "hier fehlt der Name"},
    {kNameEndsBeforeParent, "the name ends before the parent chain comes",
     "der Name endet, bevor die Stammkette kommt"},
    // %1: the locant.
    {kNameRingLocantOutside, "there is no position %1 on the benzene ring (1 to 6)",
     "die Stelle %1 gibt es am Benzolring nicht (1 bis 6)"},
    {kNameRingLocantsMismatch, "the locants of the groups on the ring are missing or do not match the multiplier",
     "die Stellen der Gruppen am Ring fehlen oder passen nicht zum Zahlwort"},
    {kNameRingEsterAlkylMissing, "the ester lacks its alkyl group (such as ethyl in ethyl benzenecarboxylate)",
     "zum Ester fehlt der Alkylrest (etwa Ethyl- in Ethylbenzolcarboxylat)"},
    // %1: the substituent, such as "chlor".
    {kNameRingPrefixLocantMissing, "the locant of %1- on the ring is missing (such as 2-, 3-, 4- or o-, m-, p-)",
     "die Stelle von %1- am Ring fehlt (etwa 2-, 3-, 4- oder o-, m-, p-)"},
    {kNameRingLocantCountMismatch, "the number of locants does not match the multiplier",
     "die Zahl der Stellen passt nicht zum Zahlwort"},
    {kNameNitrogenLocantWithoutAmide, "the locant N- needs an amide (-amid)", "die Stelle N- braucht ein Amid (-amid)"},
    {kFormulaMoleculeEmpty, "The molecule is empty.", "Das Molek\u00FCl ist leer."},
    {kFormulaRingsBeyondBenzene, "The formula notation knows no rings but the benzene ring.",
     "Die Formelschreibweise kennt au\u00DFer dem Benzolring keine Ringe."},
    {kFormulaRingsOrParts, "The formula notation knows no rings but the benzene ring, and only molecules in one piece.",
     "Die Formelschreibweise kennt au\u00DFer dem Benzolring keine Ringe und nur zusammenh\u00E4ngende Molek\u00FCle."},
    // %1: what the notation lacks, one of the kFormulaLacks texts.
    {kFormulaCannotWrite, "The formula notation cannot write this molecule: it lacks %1.",
     "Die Formelschreibweise kann dieses Molek\u00FCl nicht schreiben: ihr fehlt %1."},
    {kFormulaLacksFittingGroup, "a fitting group", "eine passende Gruppe"},
    {kFormulaLacksRingCrossing, "a benzene ring the chain does not leave at opposite corners",
     "ein Benzolring, den die Kette nicht an gegen\u00FCberliegenden Ecken verl\u00E4sst"},
    {kFormulaLacksRingExitGroup, "a group at a corner of the benzene ring where the chain leaves it",
     "eine Gruppe an einer Ecke des Benzolrings, wo die Kette ihn verl\u00E4sst"},
    // %1: the element symbol.
    {kFormulaLacksGroupAroundAtom, "such a group around an atom of %1", "eine solche Gruppe um ein %1-Atom"},
    {kFormulaLacksLongSideChain, "a side chain of several atoms on a chain atom",
     "eine Seitenkette aus mehreren Atomen an einem Kettenatom"},
    // %1: the element symbol.
    {kFormulaLacksSideGroup, "the side group %1 on a chain atom", "die Seitengruppe %1 an einem Kettenatom"},
    {kFormulaLacksChainAtom, "a chain atom with these side groups", "ein Kettenatom mit diesen Seitengruppen"},
    {kFormulaLacksRingGroup, "such a group at a corner of the benzene ring",
     "eine solche Gruppe an einer Ecke des Benzolrings"},
    {kTypedTextEmpty, "Type a name or a formula string.", "Geben Sie einen Namen oder eine Formel ein."},
    // %1: the number of characters typed, %2: the most allowed.
    {kTypedTextTooLong, "The text is %1 characters long; at most %2 are read.",
     "Der Text ist %1 Zeichen lang; gelesen werden h\u00F6chstens %2."},
    // %1: the character, quoted; %2: its position.
    {kTypedCharacterUnknown, "%1 at position %2 occurs in no name and no formula.",
     "%1 an Stelle %2 kommt in keinem Namen und keiner Formel vor."},
    // %1: the reader's fault, with its position.
    {kTypedFormulaUnreadable, "The formula cannot be read: %1", "Die Formel ist nicht lesbar: %1"},
    // %1: the reader's fault: the string reads as groups whose bonds do not add up.
    {kTypedFormulaNoMolecule, "The formula makes no molecule: %1", "Die Formel ergibt kein Molek\u00FCl: %1"},
    {kNameOutsideNotation, "%1 names a molecule outside the catalogue that the formula notation cannot write: %2",
     "%1 bezeichnet ein Molekül außerhalb des Katalogs, das die Formelschreibweise nicht schreiben kann: %2"},
};

}  // namespace

// The span covers kEntries in place, so it costs no copy and needs no release, and its elements
// are const: a caller can read the texts but not change them. Which table holds an id cannot be
// told from the groups in MessageId: kNameOutsideNotation is listed there among the exporter's
// ids, yet its entry is the last one in this table. Before adding an entry, look for the id in the
// other tables too, because each id is to have one entry across all of them.
std::span<const MessageEntry> NameMessages() { return kEntries; }
std::span<const MessageInLanguage> NameMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
// Picks the english member of each entry. Words that change with a number are whole texts of their
// own: locant 5 in a chain of 4 needs kNameLocantOutsideChain, "a chain of 4 carbon atoms", and
// locant 2 in a chain of 1 needs kNameLocantOutsideChainOfOne, "a chain of 1 carbon atom", with
// the same two arguments. Hyphens differ by kind: kNamePrefixLocantMissing brings its own, so
// "chlor" gives "the locant of chlor- is missing", while kNameSuffixLocantMissing expects the
// hyphen in the argument, "-ol". kNameLocantCountMismatch takes two numbers, but its ring
// counterpart kNameRingLocantCountMismatch takes none.
std::span<const MessageInLanguage> NameMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
