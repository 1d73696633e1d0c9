/*
 * Builds a JSON string literal by decoding the text one character at a time. Characters that need
 * it go through AppendEscaped, the others are copied as their original bytes. After a byte that
 * cannot be decoded the loop moves on by just one byte, so a good character right behind it is
 * still found.
 */
#include "core/text/json_string.h"

#include "core/text/utf8.h"

namespace molvana {

namespace {

void AppendEscaped(std::string& out, char32_t cp) {
    switch (cp) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(cp >> 4) & 0xF];
    out += kHex[cp & 0xF];
}

bool NeedsEscape(char32_t cp) { return cp < 0x20 || cp == '"' || cp == '\\' || (cp >= 0x7F && cp < 0xA0); }

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (size_t i = 0; i < utf8.size();) {
        const auto character = DecodeUtf8At(utf8, i);
        if (!character) {
            AppendUtf8(out, U'\uFFFD');
            ++i;
            continue;
        }
        if (NeedsEscape(character->codePoint)) AppendEscaped(out, character->codePoint);
        else out.append(utf8, i, character->length);
        i += character->length;
    }
    out += '"';
}

}  // namespace molvana
