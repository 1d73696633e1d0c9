// A list box as the window uses it: its items are Windows-1252 strings,
// read by index with the list's index error, each with an optional tag (the
// catalogue row a name stands for, set when the item is added); a sorted
// list inserts every new item at its place in German order
// (core/text/german_order.h); selecting by program raises no click, a
// change of selection by the user does.
#pragma once

#include <QListWidget>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace molvana {

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent);

    void SetSorted(bool sorted) { sorted_ = sorted; }
    bool Sorted() const { return sorted_; }

    // Every row this many pixels high.
    void SetItemHeight(int height);
    int ItemHeight() const { return itemHeight_; }

    void Add(const std::string& item);
    // Adds an item that carries `tag` wherever sorting puts it.
    void Add(const std::string& item, size_t tag);
    // Adds many items in one step, each where adding them one after another
    // would put it: the same list at a fraction of the cost.
    struct TaggedItem {
        std::string item;
        size_t tag;
    };
    void AddAll(std::vector<std::string> items);
    void AddAll(const std::vector<TaggedItem>& items);
    // Adds the same items to several lists, each left as AddAll leaves it;
    // the items are put in order and turned into row texts once for all.
    static void AddAllTo(std::initializer_list<ListBox*> lists, const std::vector<TaggedItem>& items);
    // From now on the view's rows wait: items are kept but made rows only
    // when the list is shown or FillView is called. For a hidden list, whose
    // rows need not be made before the window's first paint.
    void DeferRows() { rowsDeferred_ = true; }
    // Makes the rows of every item the view lacks and ends the deferral.
    void FillView();

    int Count() const { return static_cast<int>(items_.size()); }
    // Changes with every item added: what was made from the items is stale
    // when it differs.
    unsigned Revision() const { return revision_; }
    // Throws std::out_of_range with the list's index error outside 0 to Count() - 1.
    const std::string& Item(int index) const;
    const std::vector<std::string>& Items() const { return items_; }
    // The tag of the item at `index`: the list's index error outside 0 to
    // Count() - 1, nullopt for an item added without one.
    std::optional<size_t> Tag(int index) const;

    // The selected index, or -1 when nothing is selected.
    int ItemIndex() const;
    // Selects without raising OnClick.
    void SetItemIndex(int index);
    // Selects as the user's click would: the row scrolls into view and
    // OnClick follows.
    void SelectAsClicked(int index);

    // Raised when the user changes the selection, by mouse or keyboard.
    std::function<void()> OnClick;

protected:
    void showEvent(QShowEvent* event) override;
    // Once a row is selected the list keeps a selection: a click beside the
    // rows or a control-click on the selected row changes nothing.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    int SortedPosition(const std::string& item) const;

    void Insert(const std::string& item, std::optional<size_t> tag);
    struct Entry {
        std::string item;
        std::optional<size_t> tag;
        bool added = false;
    };
    // Adds the entries, all marked added, as Insert would one by one. For a
    // sorted list `added` may come already in order (addedSorted); `texts`,
    // when given, are their row texts in the order they come.
    void InsertAll(std::vector<Entry> added, bool addedSorted = false, const QStringList* texts = nullptr);

    std::vector<std::string> items_;
    std::vector<std::optional<size_t>> tags_;  // beside items_, in list order
    bool sorted_ = false;
    bool rowsDeferred_ = false;
    bool selectingByProgram_ = false;
    int itemHeight_ = 0;
    unsigned revision_ = 0;
};

}  // namespace molvana
