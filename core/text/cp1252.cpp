/*
 * Converts text between Windows-1252 and UTF-8 by way of code points. Both directions share one
 * table for the bytes 0x80 to 0x9F and take the other bytes as equal to their code points. They
 * differ on failure: the way to Windows-1252 gives up the whole text at the first character that
 * does not fit, while the way back puts in a replacement character and carries on.
 */
#include "core/text/cp1252.h"

#include <array>

#include "core/text/utf8.h"

namespace molvana {

namespace {

// Zero can mark a gap because no byte from 0x80 to 0x9F stands for U+0000.
constexpr char32_t kUndefined = 0;

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,
};

}  // namespace

std::optional<char32_t> Cp1252ToCodePoint(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return char32_t{byte};
    const char32_t cp = kHighControls[byte - 0x80];
    if (cp == kUndefined) return std::nullopt;
    return cp;
}

std::optional<unsigned char> CodePointToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    // The index is the byte less 0x80: U+20AC sits at 0 and gives 0x80, U+0178 sits at 31 and
    // gives 0x9F.
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != kUndefined && kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // A run of ASCII bytes is the same in both; most text is one.
        size_t runEnd = i;
        while (runEnd < utf8.size() && static_cast<unsigned char>(utf8[runEnd]) < 0x80) ++runEnd;
        out.append(utf8.substr(i, runEnd - i));
        i = runEnd;
        // Without this stop, text ending in ASCII would be decoded past its end and reported as
        // malformed.
        if (i == utf8.size()) break;
        const auto character = DecodeUtf8At(utf8, i);
        if (!character) return std::nullopt;
        const auto byte = CodePointToCp1252(character->codePoint);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
        i += character->length;
    }
    return out;
}

unsigned char LowerCaseCp1252(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return byte + ('a' - 'A');
    // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign 0xF7.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return byte + 0x20;
    return byte;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)).value_or(0xFFFD));
    return out;
}

bool IsBlankCp1252(unsigned char byte) { return byte == ' ' || byte == '\t' || byte == 0xA0; }

}  // namespace molvana
