// A compound a user types where a list would offer one: any name the
// catalogue or the name parser knows, or a formula string. A molecule of the
// catalogue gives its row; any other is drawn from the formula string the
// writer makes of the name (or the string as typed), named as typed.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogue/catalogue.h"
#include "core/words/messages.h"

namespace molvana {

// At most this many characters are read.
inline constexpr size_t kMaxTypedChars = 1000;

struct TypedCompound {
    Compound compound;  // what the pane draws and is called; empty with a fault
    int row = -1;       // its row in the compounds searched, or -1 for a molecule outside them
    std::string fault;  // UTF-8: why nothing can be drawn, naming the part and its place; empty without one
    // The part the fault names, in characters of the typed text from 0.
    size_t faultStart = 0;
    size_t faultLength = 0;

    bool Drawn() const { return fault.empty(); }
};

// `typed` in UTF-8 (composed, NFC); the blanks around it do not count. Text
// with no run of two lower-case letters ("CH3-CH2-OH", "C6H5-Cl") is read as
// a formula string, anything else as a name. A fault is worded in `language`.
// Never throws for any input other than running out of memory.
TypedCompound ReadTypedCompound(std::string_view typed, Language language = Language::kGerman,
                                std::span<const Compound> compounds = Compounds());

}  // namespace molvana
