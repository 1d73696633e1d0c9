// UTF-8, decoded and encoded in one place for the whole program.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace molvana {

struct Utf8Character {
    char32_t codePoint;
    size_t length;  // bytes, 1 to 4
};

// The well-formed UTF-8 sequence at text[i] (shortest form, no surrogate,
// at most U+10FFFF), or nullopt when the bytes there are not one.
std::optional<Utf8Character> DecodeUtf8At(std::string_view text, size_t i);

void AppendUtf8(std::string& out, char32_t cp);

}  // namespace molvana
