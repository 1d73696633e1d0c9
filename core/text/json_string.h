// Text as a JSON string, for every front end that writes JSON.
#pragma once

#include <string>
#include <string_view>

namespace molvana {

// Appends `utf8` as a JSON string literal, quotes included. The quote, the
// backslash and the control characters (C0, DEL and C1) are escaped, so
// that the JSON is safe to show on a terminal; every other character stays
// as its UTF-8 bytes. A byte that is not part of well-formed UTF-8 becomes
// U+FFFD, so that the result is always valid JSON.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace molvana
