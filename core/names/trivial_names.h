// The trivial names school books use, each with its molecule as SMILES.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace molvana::names {

struct TrivialName {
    std::string_view name;    // as a book prints it, umlauts spelt out ("Oelsaeure")
    std::string_view smiles;  // the constitution only
};

std::span<const TrivialName> TrivialNames();

// The SMILES of the trivial name that folds (name_text.h) to `folded`.
std::optional<std::string_view> TrivialSmiles(std::string_view folded);

}  // namespace molvana::names
