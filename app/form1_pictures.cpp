// What the drawing area shows: the catalogue rows of both selections, for
// its painting and its pictures on the clipboard, in files and on paper.
#include "app/catalogue_list.h"
#include "app/form1.h"
#include "app/own_compound_field.h"

namespace molvana {

size_t TForm1::CatalogueRowOf(const std::string& name) const { return FindRow(ListBox1->Items(), name); }

Compound TForm1::CatalogueCompound(size_t row) const { return {ListBox1->Item(2 * row), ListBox1->Item(2 * row + 1)}; }

size_t TForm1::ShownRow(const ListBox& list) const { return ListedRow(list, list.ItemIndex()); }

size_t TForm1::ListedRow(const ListBox& list, int index) const {
    const std::optional<size_t> row = list.Tag(index);
    return row ? *row : CatalogueRowOf(list.Item(index));
}

ShownPair TForm1::ShownCompounds() const {
    auto shown = [this](const ListBox& list) {
        std::optional<Compound> own = ownCompounds_ != nullptr ? ownCompounds_->Drawn(list) : std::nullopt;
        return own ? *own : CatalogueCompound(ShownRow(list));
    };
    return {shown(*Listbox3), shown(*ListBox2)};
}

}  // namespace molvana
