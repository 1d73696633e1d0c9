/*
 * Splits the number by 100 and pads a one-digit remainder: 1205 gives "12" and "05".
 */
#include "core/text/decimal.h"

namespace molvana {

std::string TwoDecimals(int64_t hundredths, char point) {
    const int64_t cents = hundredths % 100;
    return std::to_string(hundredths / 100) + point + (cents < 10 ? "0" : "") + std::to_string(cents);
}

}  // namespace molvana
