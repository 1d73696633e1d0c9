/*
 * Puts text in quotes, cut after maxChars characters, with control characters and bytes that
 * Utf8SequenceLength turns down written as \x and two hex digits.
 */
#include "tools/quoted.h"

namespace molvana {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

std::string Quoted(std::string_view text, size_t maxChars) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++chars) {
        // Tested only while text is left, so a text of exactly maxChars characters gets no dots.
        if (chars == maxChars) {
            shown += "...";
            break;
        }
        const size_t length = Utf8SequenceLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F are control characters too, encoded as C2 80 to C2 9F.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || lead < 0x20 || lead == 0x7F || c1) {
            // A byte that starts no sequence is escaped alone and counts as one character, and
            // reading resumes at the very next byte; U+0085 is escaped whole, as \xC2\x85.
            const size_t count = length == 0 ? 1 : length;
            for (size_t k = 0; k < count; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                shown += "\\x";
                shown += kHex[b >> 4];
                shown += kHex[b & 0xF];
            }
            i += count;
        } else {
            shown.append(text, i, length);
            i += length;
        }
    }
    return shown + "\"";
}

}  // namespace molvana
