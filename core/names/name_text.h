// A name folded for reading, as a reader spells it: letter case, hyphens and
// blanks do not count, "ä", "ö", "ü" and "ß" are "ae", "oe", "ue" and "ss",
// and an "a" for "ä" in "saeure" is tolerated. Locants, commas, primes and
// parentheses stay; "o-", "m-" and "p-" before a name part become the marks
// 'O', 'M' and 'P' (ortho, meta, para).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace molvana::names {

struct FoldedName {
    std::string text;
    std::vector<size_t> origin;  // for each byte of text, its byte in the name, counting from 1
};

// `name` in Windows-1252; `offset` is added to every origin.
FoldedName FoldName(std::string_view name, size_t offset = 0);

// A word of the name tables folded the same way.
std::string FoldWord(std::string_view word);

}  // namespace molvana::names
