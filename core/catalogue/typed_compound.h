// A compound a user types where a list would offer one (the window's and the
// page's "Eigene Verbindung", a link): any name the catalogue or the name
// parser knows, or a formula string. A name of a catalogue molecule gives its
// row, any other name is drawn from the formula string the writer makes of
// it; a formula string gives the row drawn from that very string, else it is
// drawn as typed. Either is named as typed.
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
// a formula string, anything else as a name; what fails so is read as the
// other, and when both fail the fault of the reading that got further is
// given. A fault is worded in `language`.
// Never throws for any input other than running out of memory.
TypedCompound ReadTypedCompound(std::string_view typed, Language language = Language::kGerman,
                                std::span<const Compound> compounds = Compounds());

}  // namespace molvana
