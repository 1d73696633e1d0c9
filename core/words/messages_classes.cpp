// The compound classes, named as the German lesson names them; their
// English names are read back too, as a quiz topic may give them.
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
};

}  // namespace

std::span<const MessageEntry> ClassMessages() { return kEntries; }
std::span<const MessageInLanguage> ClassMessagesGerman() { return kTextsInLanguage<kEntries, Language::kGerman>; }
std::span<const MessageInLanguage> ClassMessagesEnglish() { return kTextsInLanguage<kEntries, Language::kEnglish>; }

}  // namespace molvana
