// Finding a compound by typing part of its name or formula: Ctrl+F opens a
// small search field over the list with the focus (the upper list when
// neither list has it), F3 goes on to the next match. The matches, each with
// its formula string, narrow as one types, the best first (see
// compound_search.h); Enter or a click selects the chosen compound in that
// list as a user's click would, Escape closes and leaves everything as it was. The window's layout does not change: the
// field lies over the list while it is open.
#pragma once

#include <QFrame>

#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/compound_search.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace molvana {

class ListBox;
class TForm1;

class SearchPopup final : public QFrame {
public:
    // formulaOf gives the formula string of a list's item by its index.
    SearchPopup(QWidget* window, std::function<std::string(const ListBox&, int)> formulaOf);

    // Opens over `list` with the focus in the field and the last query
    // selected, so that typing replaces it.
    void Open(ListBox* list);
    // Selects in `list` the match of the last query after its selection, in
    // the order the field shows them, starting over at the best; opens the
    // field when there is no query yet.
    void FindNext(ListBox* list);

    // Closes without selecting; the focus goes back where it was.
    void Cancel();
    // With the field open: the match after the current one becomes current.
    void NextMatch() { MoveCurrentMatch(1); }

    // The list searched last, or nullptr before the first search.
    ListBox* SearchedList() const { return list_; }

    QLineEdit* Field() const { return field_; }
    QTreeWidget* Matches() const { return matches_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    void MoveCurrentMatch(int steps);
    void ChooseCurrentMatch();
    void SelectInList(ListBox* list, int row);
    void Close();
    // The list's names with their formula strings, in the list's order,
    // made once for each list until items are added to it.
    const SearchableCompounds& ListedCompounds(const ListBox& list);

    std::function<std::string(const ListBox&, int)> formulaOf_;
    QLineEdit* field_;
    QLabel* status_;
    QTreeWidget* matches_;
    ListBox* list_ = nullptr;
    QWidget* focusBefore_ = nullptr;
    std::vector<int> matchedRows_;
    struct Listed {
        const ListBox* list;
        unsigned revision;
        SearchableCompounds compounds;
    };
    std::vector<Listed> listed_;
};

// Gives the window its keys Ctrl+F and F3; the first press makes the search
// popup, a child of the window named "searchPopup".
void InstallSearch(TForm1& form);

}  // namespace molvana
