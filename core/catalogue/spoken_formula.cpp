#include "core/catalogue/spoken_formula.h"

#include <cctype>

#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "core/text/utf8.h"
#include "core/words/messages.h"

namespace molvana {

namespace {

// Ends the group spoken so far with a comma (once, however many bonds and
// brackets meet there), then says the bond's word if it has one.
void AppendBond(std::string& out, std::string_view word) {
    while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
    if (!out.empty()) out += ", ";
    if (!word.empty()) out += std::string(word) + ", ";
}

}  // namespace

std::string SpokenFormula(std::string_view formula) {
    std::string spoken;
    for (size_t i = 0; i < formula.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(formula[i]);
        switch (byte) {
            case '-': AppendBond(spoken, ""); continue;
            case '=': AppendBond(spoken, MessageText(MessageId::kSpokenDoubleBond, Language::kGerman)); continue;
            case TripleBond: AppendBond(spoken, MessageText(MessageId::kSpokenTripleBond, Language::kGerman)); continue;
            case '(':
            case ')': AppendBond(spoken, ""); continue;  // a group of its own
            default: break;
        }
        if (std::islower(byte) && i > 0 && std::isupper(static_cast<unsigned char>(formula[i - 1]))) {
            spoken += static_cast<char>(byte);  // the second letter of "Cl" or "Br"
            continue;
        }
        if (!spoken.empty() && spoken.back() != ' ') spoken += ' ';
        AppendUtf8(spoken, Cp1252ToCodePoint(byte).value_or(U'\uFFFD'));
    }
    while (!spoken.empty() && (spoken.back() == ' ' || spoken.back() == ',')) spoken.pop_back();
    return spoken;
}

}  // namespace molvana
