// What the drawing area shows, for its pictures on the clipboard, in files
// and on paper.
#include "app/catalogue_list.h"
#include "app/form1.h"

namespace molvana {

ShownPair TForm1::ShownCompounds() const {
    const std::string& upperName = Listbox3->Item(Listbox3->ItemIndex());
    const std::string& lowerName = ListBox2->Item(ListBox2->ItemIndex());
    return {{FindFormula(ListBox1->Items(), upperName), upperName},
            {FindFormula(ListBox1->Items(), lowerName), lowerName}};
}

}  // namespace molvana
