// Text from the command line, shown inside a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace molvana {

// The text in double quotes: control characters (C0, DEL, C1) and bytes that
// are not UTF-8 are shown as \xNN, so that a message never sends raw control
// sequences to a terminal; past maxChars characters the rest is cut to "...".
std::string Quoted(std::string_view text, size_t maxChars = 80);

}  // namespace molvana
