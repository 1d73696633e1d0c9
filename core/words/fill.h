// Arguments put into a message's text.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace molvana {

// The pattern with %1, %2, ... (up to %9) replaced by args in order, in one
// pass, so that a %1 inside an argument (say, a name a user typed) stays as
// it is.
std::string Fill(std::string_view pattern, std::span<const std::string> args);
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace molvana
