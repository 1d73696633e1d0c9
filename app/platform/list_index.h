// Reading a list's items by index, as the platform's list boxes do: an index
// outside the list raises the list's index error.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace molvana {

// The item at a 0-based index. An index outside 0 to count - 1 throws
// std::out_of_range carrying "Listenindex überschreitet das Maximum (<index>)"
// (UTF-8).
const std::string& LineAt(std::span<const std::string> items, std::ptrdiff_t index);

}  // namespace molvana
