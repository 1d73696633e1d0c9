// Numbers as the texts for people and the JSON give them.
#pragma once

#include <cstdint>
#include <string>

namespace molvana {

// 4607 hundredths as "46.07" with point '.', "46,07" with ','; always two
// decimals.
std::string TwoDecimals(int64_t hundredths, char point);

}  // namespace molvana
