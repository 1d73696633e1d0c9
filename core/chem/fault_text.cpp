/*
 * Words one reader fault for display. FaultText prepares the position and the quoted text, which
 * most cases share, then picks the message by the fault's id and fills in its arguments. The
 * helpers above it cover what a plain quotation can't: bytes that have no visible form, singular
 * and plural counts, and a group rewritten with parentheses. Formula bytes are Windows-1252 while
 * the result is UTF-8, so a single unknown byte is converted before it is quoted.
 */
#include "core/chem/fault_text.h"

#include <string_view>

#include "core/text/notation.h"
#include "core/words/messages.h"

namespace molvana::chem {

namespace {

std::string Quoted(std::string_view text, Language language) { return Message(MessageId::kQuoted, language, {text}); }

// "0x0A": two upper-case digits.
std::string Hex(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
}

// The byte as a character, or empty when it shows none: a control byte or
// one of Windows-1252's 0x80..0x9F, which share no code point with Latin-1.
std::string Displayable(unsigned char byte) {
    if (byte >= 0x20 && byte < 0x7F) return std::string(1, static_cast<char>(byte));
    // From 0xA0 up, Windows-1252 agrees with Latin-1, so the byte is its own code point and takes
    // two UTF-8 bytes: 0xE4 becomes C3 A4, "ä".
    if (byte >= 0xA0) return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
    return {};
}

// Only 1 takes the singular; 0 is worded like the larger numbers.
std::string Bonds(int n, Language language) {
    return Message(n == 1 ? MessageId::kBondsOne : MessageId::kBondsMany, language, {std::to_string(n)});
}

std::string FreeValences(int n, Language language) {
    return Message(n == 1 ? MessageId::kFreeValencesOne : MessageId::kFreeValencesMany, language,
                   {std::to_string(n)});
}

std::string UnknownByte(const ReadFault& fault, Language language, const std::string& at) {
    // An empty text counts as byte 0, which has no visible form and is reported as 0x00. The cast
    // to unsigned keeps bytes from 0x80 up from turning negative where char is signed.
    const unsigned char byte = fault.text.empty() ? 0 : static_cast<unsigned char>(fault.text[0]);
    const std::string shown = Displayable(byte);
    if (shown.empty()) return Message(MessageId::kUnknownByte, language, {Hex(byte), at});
    return Message(MessageId::kUnknownCharacter, language, {Quoted(shown, language), Hex(byte), at});
}

// The group as a side group is written: "OH)" becomes "(OH)".
std::string InParentheses(std::string_view text) {
    while (text.ends_with(')')) text.remove_suffix(1);
    // Only closing parentheses are stripped, because IdentifyGroup raises this fault only for a
    // group written without an opening one.
    return "(" + std::string(text) + ")";
}

}  // namespace

std::string FaultText(const ReadFault& fault, Language language) {
    const std::string at = Message(MessageId::kAtPosition, language, {std::to_string(fault.position)});
    const std::string quoted = Quoted(fault.text, language);
    // For the faults whose message needs just the text and its position.
    const auto about = [&](MessageId id) { return Message(id, language, {quoted, at}); };
    switch (fault.id) {
        case FaultId::kEmptyFormula: return Message(MessageId::kFaultEmptyFormula, language);
        case FaultId::kUnknownByte: return UnknownByte(fault, language, at);
        case FaultId::kBondWithoutGroup: {
            // The notation's own triple-bond byte is shown as "#", which BondOfByte reads as the
            // same bond; other bonds are quoted as written.
            const std::string bond = fault.text == std::string(1, static_cast<char>(TripleBond)) ? "#" : fault.text;
            return Message(MessageId::kFaultBondWithoutGroup, language, {Quoted(bond, language), at});
        }
        case FaultId::kUnknownGroup: return about(MessageId::kFaultUnknownGroup);
        case FaultId::kNeedsParentheses:
            return Message(MessageId::kFaultNeedsParentheses, language, {quoted, at, InParentheses(fault.text)});
        case FaultId::kEndOfChainOnly: return about(MessageId::kFaultEndOfChainOnly);
        case FaultId::kStandsAlone: return about(MessageId::kFaultStandsAlone);
        case FaultId::kBondOnEachSide: return about(MessageId::kFaultBondOnEachSide);
        case FaultId::kRingSingleBonds: return about(MessageId::kFaultRingSingleBonds);
        case FaultId::kValence:
            // The two numbers choose singular or plural independently, so one bond can stand
            // beside several free valences.
            return Message(MessageId::kFaultValence, language,
                           {quoted, at, Bonds(fault.bonds, language), FreeValences(fault.takes, language)});
    }
    return {};
}

}  // namespace molvana::chem
