#include "app/platform/list_box.h"

#include <stdexcept>

#include "app/platform/list_index.h"
#include "app/platform/list_item_delegate.h"
#include "qt/qt_canvas.h"

namespace molvana {

ListBox::ListBox(QWidget* parent) : QListWidget(parent), collator_(QLocale(QLocale::German, QLocale::Germany)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Only a change of the selection counts, not the focus row that Qt sets
    // when an unselected list gets the focus.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectingByProgram_ && OnClick) OnClick();
    });
}

void ListBox::SetItemHeight(int height) {
    itemHeight_ = height;
    setItemDelegate(new ListItemDelegate(height, this));
}

void ListBox::Add(const std::string& item) {
    const QString text = FromCp1252(item);
    const int position = sorted_ ? SortedPosition(text) : Count();
    items_.insert(items_.begin() + position, item);
    insertItem(position, text);
}

const std::string& ListBox::Item(int index) const { return LineAt(items_, index); }

int ListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void ListBox::SetItemIndex(int index) {
    selectingByProgram_ = true;
    if (index >= 0 && index < Count()) {
        setCurrentRow(index);
    } else {
        clearSelection();
    }
    selectingByProgram_ = false;
}

void ListBox::SelectAsClicked(int index) {
    scrollToItem(item(index));
    setCurrentRow(index);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

// The first position whose item sorts after text, so that equal items keep
// the order in which they were added.
int ListBox::SortedPosition(const QString& text) const {
    int low = 0;
    int high = Count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (collator_.compare(text, item(middle)->text()) < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace molvana
