#include "app/catalogue_list.h"

#include "app/platform/list_index.h"

namespace molvana {

std::vector<std::string> CatalogueListItems(std::span<const Compound> compounds) {
    std::vector<std::string> items;
    items.reserve(2 * compounds.size());
    for (const Compound& compound : compounds) {
        items.push_back(compound.formula);
        items.push_back(compound.name);
    }
    return items;
}

size_t FindRow(std::span<const std::string> items, std::string_view selectedName) {
    // At least one pair is read, so a list without lines fails on line 0;
    // when no name matches, the last pair read is the answer.
    std::ptrdiff_t i = 0;
    do {
        LineAt(items, i);
        const std::string& name = LineAt(items, i + 1);
        i += 2;
        if (name == selectedName) break;
    } while (i <= std::ssize(items) - 1);
    return static_cast<size_t>(i / 2 - 1);
}

std::string FindFormula(std::span<const std::string> items, std::string_view selectedName) {
    return items[2 * FindRow(items, selectedName)];
}

}  // namespace molvana
