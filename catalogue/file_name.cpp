#include "catalogue/file_name.h"

#include "render/cp1252.h"

namespace molvana {

std::string FileNameSafe(std::string_view name, size_t maxBytes) {
    constexpr std::string_view kAsciiMarks = ",+()'-";
    // ä Ä ö Ö ü Ü ß; in Windows-1252 each byte is the character's code point.
    constexpr std::string_view kGerman = "\xE4\xC4\xF6\xD6\xFC\xDC\xDF";

    std::string safe;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        std::string piece = "_";
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            kAsciiMarks.find(c) != std::string_view::npos) {
            piece = std::string(1, c);
        } else if (kGerman.find(c) != std::string_view::npos) {
            piece.clear();
            AppendUtf8(piece, byte);
        }
        if (safe.size() + piece.size() > maxBytes) break;
        safe += piece;
    }
    if (safe.empty()) safe = "_";
    return safe;
}

}  // namespace molvana
