#include "core/chem/fault_text.h"

#include <cstdio>
#include <string_view>

#include "core/text/notation.h"

namespace molvana::chem {

namespace {

bool German(Language language) { return language == Language::kGerman; }

std::string Quoted(std::string_view text, Language language) {
    return German(language) ? "\u201E" + std::string(text) + "\u201C" : "\"" + std::string(text) + "\"";
}

std::string Hex(unsigned char byte) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "0x%02X", byte);
    return digits;
}

// The byte as a character, or empty when it shows none: a control byte or
// one of Windows-1252's 0x80..0x9F, which share no code point with Latin-1.
std::string Displayable(unsigned char byte) {
    if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
    if (byte >= 0xA0) return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
    return {};
}

std::string Bonds(int n, Language language) {
    if (German(language)) return std::to_string(n) + (n == 1 ? " Bindung" : " Bindungen");
    return std::to_string(n) + (n == 1 ? " bond" : " bonds");
}

std::string FreeValences(int n, Language language) {
    if (German(language)) return std::to_string(n) + (n == 1 ? " freie Valenz" : " freie Valenzen");
    return std::to_string(n) + (n == 1 ? " free valence" : " free valences");
}

std::string UnknownByte(const ReadFault& fault, Language language, const std::string& at) {
    const unsigned char byte = fault.text.empty() ? 0 : static_cast<unsigned char>(fault.text[0]);
    const std::string shown = Displayable(byte);
    if (shown.empty()) return (German(language) ? "unbekanntes Byte " : "unknown byte ") + Hex(byte) + at;
    return (German(language) ? "unbekanntes Zeichen " : "unknown character ") + Quoted(shown, language) +
           (German(language) ? " (Byte " : " (byte ") + Hex(byte) + ")" + at;
}

// The group as a side group is written: "OH)" becomes "(OH)".
std::string InParentheses(std::string_view text) {
    while (text.ends_with(')')) text.remove_suffix(1);
    return "(" + std::string(text) + ")";
}

}  // namespace

std::string FaultText(const ReadFault& fault, Language language) {
    const bool de = German(language);
    const std::string at = (de ? " an Position " : " at position ") + std::to_string(fault.position);
    const std::string group = (de ? "die Gruppe " : "the group ") + Quoted(fault.text, language) + at;
    switch (fault.id) {
        case FaultId::kEmptyFormula:
            return de ? "die Formel ist leer" : "the formula is empty";
        case FaultId::kUnknownByte:
            return UnknownByte(fault, language, at);
        case FaultId::kBondWithoutGroup: {
            const std::string bond = fault.text == std::string(1, static_cast<char>(TripleBond)) ? "#" : fault.text;
            return (de ? "die Bindung " : "the bond ") + Quoted(bond, language) + at +
                   (de ? " verbindet keine zwei Gruppen" : " does not join two groups");
        }
        case FaultId::kUnknownGroup:
            return (de ? "unbekannte Gruppe " : "unknown group ") + Quoted(fault.text, language) + at;
        case FaultId::kNeedsParentheses:
            return group + (de ? " gehört in Klammern: " : " belongs in parentheses: ") + InParentheses(fault.text);
        case FaultId::kEndOfChainOnly:
            return group + (de ? " kann nur am Ende der Kette stehen" : " can only stand at an end of the chain");
        case FaultId::kStandsAlone:
            return group + (de ? " kann nur allein stehen" : " can only stand alone");
        case FaultId::kBondOnEachSide:
            return group + (de ? " braucht auf jeder Seite eine Einfachbindung"
                               : " needs one single bond on each side");
        case FaultId::kRingSingleBonds:
            return (de ? "der Ring " : "the ring ") + Quoted(fault.text, language) + at +
                   (de ? " trägt nur Einfachbindungen" : " takes single bonds only");
        case FaultId::kValence:
            return group + (de ? " hat " : " has ") + Bonds(fault.bonds, language) + (de ? ", aber " : " but ") +
                   FreeValences(fault.takes, language);
    }
    return {};
}

}  // namespace molvana::chem
