/*
 * Walks the text character by character, copies the harmless ones and spells the others out byte
 * by byte in hex. A byte that cannot be decoded counts as a character of length 1, so the walk
 * moves forward on any input.
 */
#include "core/text/quoted.h"

#include <optional>

#include "core/text/utf8.h"

namespace molvana {

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

bool TurnsOrBreaksText(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendEscaped(std::string& shown, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        shown += "\\x";
        shown += kHex[b >> 4];
        shown += kHex[b & 0xF];
    }
}

}  // namespace

std::string Printable(std::string_view text, size_t maxChars) {
    std::string shown;
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++chars) {
        // The limit counts characters of the input, not of the result: U+202E comes out as
        // \xE2\x80\xAE, twelve characters, but counts once. Text of exactly maxChars characters
        // gets no dots, because the loop ends before this test.
        if (chars == maxChars) {
            shown += "...";
            break;
        }
        const std::optional<Utf8Character> character = DecodeUtf8At(text, i);
        const size_t length = character ? character->length : 1;
        const std::string_view bytes = text.substr(i, length);
        if (!character || IsControl(character->codePoint) || TurnsOrBreaksText(character->codePoint)) {
            AppendEscaped(shown, bytes);
        } else {
            shown += bytes;
        }
        i += length;
    }
    return shown;
}

std::string Quoted(std::string_view text, size_t maxChars) { return "\"" + Printable(text, maxChars) + "\""; }

}  // namespace molvana
