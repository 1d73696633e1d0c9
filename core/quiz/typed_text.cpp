/*
 * Brings typed text into forms that can be compared: element counts for formulas, a folded
 * spelling for words. Both functions step through the UTF-8 by code point, but differ on malformed
 * bytes: the formula reader gives up, while Folded keeps them and goes on. The formula reader
 * works in two passes, first dropping blanks and then reading symbol and count in turn.
 */
#include "core/quiz/typed_text.h"

#include <array>
#include <cstdint>

#include "core/text/utf8.h"

namespace molvana::quiz {

namespace {

using chem::Element;

// The element a symbol names, the symbol already in its usual case.
std::optional<Element> ElementOf(std::string_view symbol) {
    // These nine are the only elements a formula may contain; any other symbol makes the whole
    // formula unreadable.
    static constexpr std::array<std::pair<std::string_view, Element>, 9> kSymbols{{
        {"C", Element::kC},
        {"H", Element::kH},
        {"N", Element::kN},
        {"O", Element::kO},
        {"F", Element::kF},
        {"Cl", Element::kCl},
        {"Br", Element::kBr},
        {"I", Element::kI},
        {"S", Element::kS},
    }};
    for (const auto& [text, element] : kSymbols)
        if (text == symbol) return element;
    return std::nullopt;
}

// Includes the no-break space and the narrow no-break space, which pasted text may carry.
bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x202F; }

// A digit, written plainly or as a subscript; -1 for anything else.
int DigitOf(char32_t cp) {
    if (cp >= '0' && cp <= '9') return static_cast<int>(cp - '0');
    if (cp >= 0x2080 && cp <= 0x2089) return static_cast<int>(cp - 0x2080);
    return -1;
}

// Upper and Lower change ASCII letters only; other code points come back as they are.
char32_t Upper(char32_t cp) { return cp >= 'a' && cp <= 'z' ? cp - 'a' + 'A' : cp; }
char32_t Lower(char32_t cp) { return cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp; }

}  // namespace

std::optional<chem::ElementCounts> ReadMolecularFormula(std::string_view utf8) {
    // One array element per character lets the parser look ahead by index, although a subscript
    // digit takes three bytes in UTF-8.
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto character = DecodeUtf8At(utf8, i);
        if (!character) return std::nullopt;
        if (!IsBlank(character->codePoint)) text += character->codePoint;
        i += character->length;
    }
    chem::ElementCounts counts;
    std::array<bool, chem::kElementCount> seen{};
    size_t i = 0;
    if (text.empty()) return std::nullopt;
    while (i < text.size()) {
        const char32_t first = Upper(text[i]);
        if (first < 'A' || first > 'Z') return std::nullopt;
        std::optional<Element> element;
        // A second letter belongs to the symbol when the two name an element
        // ("Cl", "Br"); "CH" stays carbon and hydrogen.
        if (i + 1 < text.size() && text[i + 1] >= 'a' && text[i + 1] <= 'z') {
            // Only a small second letter is tried, so "cl" reads as chlorine but "CL" fails at the
            // "L". In "co" the pair "Co" isn't in the table, so i stays put and the letters are
            // read as C and then O.
            const std::string two{static_cast<char>(first), static_cast<char>(text[i + 1])};
            element = ElementOf(two);
            if (element) i += 2;
        }
        if (!element) {
            element = ElementOf(std::string(1, static_cast<char>(first)));
            if (!element) return std::nullopt;
            ++i;
        }
        int64_t count = 0;
        bool digits = false;
        for (; i < text.size() && DigitOf(text[i]) >= 0; ++i) {
            count = count * 10 + DigitOf(text[i]);
            digits = true;
            // Tested after each digit, so count can't overflow however long the number is.
            if (count > 100000) return std::nullopt;
        }
        if (!digits) count = 1;
        const size_t index = static_cast<size_t>(*element);
        // An explicit zero such as "C0" is refused, and so is a repeated element: "CH3CH3" fails
        // at its second C instead of being added up.
        if (count == 0 || seen[index]) return std::nullopt;
        seen[index] = true;
        counts[*element] = count;
    }
    return counts;
}

std::string Folded(std::string_view utf8) {
    std::string folded;
    for (size_t i = 0; i < utf8.size();) {
        const auto character = DecodeUtf8At(utf8, i);
        if (!character) {
            // The byte is copied unchanged and i moves on by one, so the loop still ends on
            // malformed input.
            folded += utf8[i++];
            continue;
        }
        // Lower leaves umlauts alone, which is why the switch lists the capital forms beside the
        // small ones.
        const char32_t cp = Lower(character->codePoint);
        i += character->length;
        switch (cp) {
            case U'\u00E4':
            case U'\u00C4': folded += "ae"; break;
            case U'\u00F6':
            case U'\u00D6': folded += "oe"; break;
            case U'\u00FC':
            case U'\u00DC': folded += "ue"; break;
            case U'\u00DF': folded += "ss"; break;
            case U' ':
            case U'-':
            // Dropped characters add nothing, so "But-1-en" and "but1en" both give "but1en". Tabs
            // are not among them and stay in the result.
            case U'\u00A0': break;
            default: AppendUtf8(folded, cp);
        }
    }
    return folded;
}

}  // namespace molvana::quiz
