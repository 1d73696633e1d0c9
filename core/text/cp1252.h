// Formula strings and compound names are Windows-1252 byte strings; these
// convert them to and from UTF-8 at the edges of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace molvana {

// The Unicode code point a Windows-1252 byte stands for, or nullopt for the
// five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<char32_t> Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte for a code point, or nullopt when it has none.
std::optional<unsigned char> CodePointToCp1252(char32_t cp);

// UTF-8 text as Windows-1252 bytes; nullopt for malformed UTF-8 or a
// character that has no Windows-1252 byte.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8; an undefined byte becomes U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

// Lower case for the letters of Windows-1252 that have one in the Latin-1
// range (so "Ä" folds to "ä"); other bytes stay as they are.
unsigned char LowerCaseCp1252(unsigned char byte);

// A blank in typed Windows-1252 text: space, tab or no-break space.
bool IsBlankCp1252(unsigned char byte);

}  // namespace molvana
