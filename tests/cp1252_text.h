// Test texts are written in UTF-8 ("ð" for the triple bond); the catalogue,
// the renderer and the lookups take Windows-1252 bytes.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/text/cp1252.h"

namespace molvana::test {

inline std::string Cp(std::string_view utf8) {
    std::optional<std::string> bytes = Utf8ToCp1252(utf8);
    if (!bytes) throw std::invalid_argument("no Windows-1252 form");
    return *bytes;
}

}  // namespace molvana::test
