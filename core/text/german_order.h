// The order of German dictionaries for Windows-1252 text, as the window's
// sorted lists show the compound names: letter case does not count, an
// accented letter sorts with its base letter ("ä" with "a", "ß" as "ss")
// and after it when the texts are otherwise the same; spaces come before
// punctuation and symbols, those before digits, digits before letters.
//
// It is the order that ICU's German collation gives when case is ignored
// (Qt's QCollator), without loading ICU: its code and collation data would
// add two megabytes to the window's start-up.
#pragma once

#include <string_view>

namespace molvana {

// Negative when `a` sorts before `b`, positive when after, 0 when they sort
// alike (differing only in case or in control characters).
int CompareGermanOrder(std::string_view a, std::string_view b);

}  // namespace molvana
