#include "app/platform/list_box.h"

#include <algorithm>
#include <iterator>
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
    ++revision_;
    const int position = sorted_ ? SortedPosition(item) : Count();
    items_.insert(items_.begin() + position, item);
    tags_.insert(tags_.begin() + position, tag);
    if (!rowsDeferred_) insertItem(position, FromCp1252(item));
}

void ListBox::AddAll(std::vector<std::string> items) {
    std::vector<Entry> added;
    added.reserve(items.size());
    for (std::string& item : items) added.push_back({std::move(item), std::nullopt, true});
    InsertAll(std::move(added));
}

void ListBox::AddAll(const std::vector<TaggedItem>& items) { AddAllTo({this}, items); }

namespace {

bool SortsBefore(const std::string& a, const std::string& b) { return CompareGermanOrder(a, b) < 0; }

}  // namespace

void ListBox::AddAllTo(std::initializer_list<ListBox*> lists, const std::vector<TaggedItem>& items) {
    std::vector<Entry> added;
    added.reserve(items.size());
    for (const TaggedItem& tagged : items) added.push_back({tagged.item, tagged.tag, true});
    const bool anySorted = std::any_of(lists.begin(), lists.end(), [](const ListBox* list) { return list->sorted_; });
    std::vector<Entry> inOrder;
    QStringList inOrderTexts;
    if (anySorted) {
        inOrder = added;
        std::stable_sort(inOrder.begin(), inOrder.end(),
                         [](const Entry& a, const Entry& b) { return SortsBefore(a.item, b.item); });
        for (const Entry& entry : inOrder) inOrderTexts << FromCp1252(entry.item);
    }
    for (ListBox* list : lists) {
        if (list->sorted_) {
            list->InsertAll(inOrder, /*addedSorted=*/true, &inOrderTexts);
        } else {
            list->InsertAll(added);
        }
    }
}

// Each new item goes after every item that sorts alike, the earlier new
// ones among them, as Insert would put it: a stable sort of the new items
// merged behind the list's own. An empty view is told once, not once per
// item.
void ListBox::InsertAll(std::vector<Entry> added, bool addedSorted, const QStringList* texts) {
    ++revision_;
    const bool heldNone = items_.empty();
    std::vector<Entry> entries;
    entries.reserve(items_.size() + added.size());
    for (size_t i = 0; i < items_.size(); ++i) entries.push_back({std::move(items_[i]), tags_[i]});
    const auto firstAdded = static_cast<std::ptrdiff_t>(entries.size());
    std::move(added.begin(), added.end(), std::back_inserter(entries));
    if (sorted_) {
        const auto sortsBefore = [](const Entry& a, const Entry& b) { return SortsBefore(a.item, b.item); };
        if (!addedSorted) std::stable_sort(entries.begin() + firstAdded, entries.end(), sortsBefore);
        std::inplace_merge(entries.begin(), entries.begin() + firstAdded, entries.end(), sortsBefore);
    }

    const bool allRowsAtOnce = !rowsDeferred_ && count() == 0;
    const bool rowByRow = !rowsDeferred_ && !allRowsAtOnce;
    // The given texts are the rows' own when the list held nothing before.
    const bool textsGiven = allRowsAtOnce && heldNone && texts != nullptr && texts->size() == std::ssize(entries);
    items_.clear();
    tags_.clear();
    QStringList made;
    for (Entry& entry : entries) {
        if (allRowsAtOnce && !textsGiven) made << FromCp1252(entry.item);
        if (rowByRow && entry.added) insertItem(static_cast<int>(items_.size()), FromCp1252(entry.item));
        items_.push_back(std::move(entry.item));
        tags_.push_back(entry.tag);
    }
    if (allRowsAtOnce) addItems(textsGiven ? *texts : made);
}

void ListBox::FillView() {
    rowsDeferred_ = false;
    if (count() == Count()) return;
    // Rows wait only while deferred, and the view then only lacks rows; it
    // is made again whole, once.
    clear();
    QStringList texts;
    for (const std::string& item : items_) texts << FromCp1252(item);
    addItems(texts);
}

void ListBox::showEvent(QShowEvent* event) {
    FillView();
    QListWidget::showEvent(event);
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
    const auto after = std::upper_bound(items_.begin(), items_.end(), item, SortsBefore);
    return static_cast<int>(after - items_.begin());
}

}  // namespace molvana
