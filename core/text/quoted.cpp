#include "core/text/quoted.h"

#include "core/text/utf8.h"

namespace molvana {

std::string Quoted(std::string_view text, size_t maxChars) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++chars) {
        if (chars == maxChars) {
            shown += "...";
            break;
        }
        const auto character = DecodeUtf8At(text, i);
        const size_t length = character ? character->length : 0;
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (length == 0 || lead < 0x20 || lead == 0x7F || c1) {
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
