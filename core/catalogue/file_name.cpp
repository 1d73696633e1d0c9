#include "core/catalogue/file_name.h"

#include "core/text/cp1252.h"
#include "core/text/utf8.h"

namespace molvana {

std::string FileNameSafe(std::string_view name, size_t maxBytes) {
    constexpr std::string_view kAsciiMarks = ",+()'-";
    // ä Ä ö Ö ü Ü ß; in Windows-1252 each byte is the character's code point.
    constexpr std::string_view kGerman = "\xE4\xC4\xF6\xD6\xFC\xDC\xDF";

    std::string safe;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || kAsciiMarks.find(c) != std::string_view::npos;
        const bool german = kGerman.find(c) != std::string_view::npos;
        const size_t width = german ? 2 : 1;  // an umlaut or "ß" takes two bytes in UTF-8
        if (safe.size() + width > maxBytes) break;
        if (german) {
            AppendUtf8(safe, byte);
        } else {
            safe += plain ? c : '_';
        }
    }
    if (safe.empty()) safe.push_back('_');
    return safe;
}

}  // namespace molvana
