// The program's own German words for the reasons the system gives when a
// file cannot be written, for the places where the C library has
// no German text of its own (no German locale installed, or LANGUAGE asks
// for another language first) and for the window, which prefers words a
// pupil can act on.
#pragma once

#include <string_view>

namespace molvana {

// The German reason for an errno value, or an empty view for one the
// program has no words for.
std::string_view GermanReasonOf(int systemError);

}  // namespace molvana
