// Text from outside (the command line, a link), shown inside a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace molvana {

// The text as a message shows it: control characters (C0, DEL, C1), the
// characters that turn the direction of the text around them (U+061C,
// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), the line and
// paragraph separators and bytes that are not UTF-8 are shown as \xNN, so
// that a message never sends raw control sequences to a terminal nor lets
// the text reorder or break the rest of the message; past maxChars
// characters the rest is cut to "...".
std::string Printable(std::string_view text, size_t maxChars = 80);

// The same in double quotes.
std::string Quoted(std::string_view text, size_t maxChars = 80);

}  // namespace molvana
