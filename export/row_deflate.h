// A zlib stream made for the rows of a drawing: long runs of one byte and
// rows that repeat the one above are found at once, without a search.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace molvana {

// `data` (rows of rowBytes bytes each) deflated as a zlib stream.
std::string ZlibOfRows(std::span<const uint8_t> data, size_t rowBytes);

}  // namespace molvana
