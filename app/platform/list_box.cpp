#include "app/platform/list_box.h"

#include <algorithm>
#include <stdexcept>

#include "app/platform/list_index.h"
#include "app/platform/list_item_delegate.h"
#include "core/text/german_order.h"
#include "qt/qt_canvas.h"

namespace molvana {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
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

void ListBox::Add(const std::string& item) { Insert(item, std::nullopt); }

void ListBox::Add(const std::string& item, size_t tag) { Insert(item, tag); }

void ListBox::Insert(const std::string& item, std::optional<size_t> tag) {
    const int position = sorted_ ? SortedPosition(item) : Count();
    items_.insert(items_.begin() + position, item);
    tags_.insert(tags_.begin() + position, tag);
    insertItem(position, FromCp1252(item));
}

const std::string& ListBox::Item(int index) const { return LineAt(items_, index); }

std::optional<size_t> ListBox::Tag(int index) const {
    LineAt(items_, index);  // the list's index error outside the list
    return tags_[static_cast<size_t>(index)];
}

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

// The first position whose item sorts after the new one, so that items that
// sort alike keep the order in which they were added.
int ListBox::SortedPosition(const std::string& item) const {
    const auto sortsBefore = [](const std::string& a, const std::string& b) { return CompareGermanOrder(a, b) < 0; };
    const auto after = std::upper_bound(items_.begin(), items_.end(), item, sortsBefore);
    return static_cast<int>(after - items_.begin());
}

}  // namespace molvana
