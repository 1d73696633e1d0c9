// A compound of the user's own: a name or a formula string typed by a
// teacher, read as what a pane draws. A name of a catalogue compound (or of
// its molecule) gives that compound; any other name the parser reads is
// drawn from the writer's formula string; a formula string of the notation
// is drawn as it is typed.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogue/catalogue.h"
#include "core/words/messages.h"

namespace molvana {

struct OwnCompoundFault {
    std::string message;  // UTF-8, in the language asked for, naming the part and its position
    size_t position = 0;  // of the part's first byte in the text, counting from 1; 0 for the whole text
    size_t length = 0;    // of the part, in bytes
};

struct OwnCompound {
    std::optional<Compound> compound;  // formula string and name, Windows-1252
    std::optional<OwnCompoundFault> fault;
};

// `text` in Windows-1252, '#' or the triple-bond byte for a triple bond.
// A name keeps the text as the compound's name; a formula string is its own
// name. Never throws for any input other than running out of memory.
OwnCompound ReadOwnCompound(std::string_view text, Language language,
                            std::span<const Compound> compounds = Compounds());

}  // namespace molvana
