/*
 * Runs a search field over one of the window's lists and carries a chosen match back to that list.
 * Each change of the text leads to Search, which asks ListedCompounds for the list's compounds and
 * fills the tree and matchedRows_ together: entry i of both stands for the same match. Keys pass
 * through eventFilter, clicks through itemClicked, and both end in ChooseCurrentMatch, which
 * closes the popup and then selects. Close returns the focus to focusBefore_, so whoever closes
 * the popup sets or clears that pointer first. InstallSearch connects the shortcuts and makes the
 * popup late.
 */
#include "app/search_popup.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/form1.h"
#include "app/platform/list_box.h"
#include "core/catalogue/compound_search.h"
#include "qt/qt_canvas.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "app/window_text.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <iterator>
#include <optional>

namespace molvana {

namespace {

constexpr int kPopupWidth = 480;
constexpr int kPopupHeight = 230;

// A formula string as the captions show it, with "#" for the triple bond.
QString ShownFormula(const std::string& formula) { return FromCp1252(TripleBondsAsHash(formula)); }

QString MatchCountText(size_t count) {
    if (count == 0) return WindowText(MessageId::kNoMatches);
    if (count == 1) return WindowText(MessageId::kOneMatch);
    return WindowText(MessageId::kMatches, {QString::number(count)});
}

// A null widget counts as outside, so the popup also closes when the application loses the focus
// altogether. isAncestorOf does not count the container itself, hence the separate comparison.
bool IsInside(const QWidget* widget, const QWidget* container) {
    return widget != nullptr && (widget == container || container->isAncestorOf(widget));
}

}  // namespace

SearchPopup::SearchPopup(QWidget* window, std::function<std::string(const ListBox&, int)> formulaOf)
    : QFrame(window), formulaOf_(std::move(formulaOf)) {
    setObjectName(QStringLiteral("searchPopup"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setAccessibleName(WindowText(MessageId::kSearchTitle));

    field_ = new QLineEdit(this);
    field_->setPlaceholderText(WindowText(MessageId::kSearchPlaceholder));
    field_->setClearButtonEnabled(true);
    field_->setAccessibleName(WindowText(MessageId::kSearchFieldName));
    status_ = new QLabel(this);
    matches_ = new QTreeWidget(this);
    matches_->setColumnCount(2);
    matches_->setHeaderLabels({WindowText(MessageId::kNameColumn), WindowText(MessageId::kFormulaColumn)});
    matches_->setRootIsDecorated(false);
    matches_->setUniformRowHeights(true);
    matches_->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field
    matches_->setAccessibleName(WindowText(MessageId::kMatchesName));
    matches_->header()->setStretchLastSection(true);
    matches_->setColumnWidth(0, 215);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(field_);
    layout->addWidget(status_);
    layout->addWidget(matches_);
    resize(kPopupWidth, kPopupHeight);
    // An explicit hide() keeps the popup hidden until Open; a child without it is shown along with
    // its parent.
    hide();

    // The filter sees the field's keys before the line edit does, so the list keys work although
    // the tree never takes the focus.
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, [this] { Search(); });
    connect(matches_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The clicked item becomes current first, because ChooseCurrentMatch reads its row from
        // the current item.
        matches_->setCurrentItem(item);
        ChooseCurrentMatch();
    });
    // Clicking or tabbing anywhere else closes the field, as a popup does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isVisible() && !IsInside(now, this)) {
            // The user has already put the focus elsewhere; with the pointer cleared, Close does
            // not pull it back.
            focusBefore_ = nullptr;
            Close();
        }
    });
}

void SearchPopup::Open(ListBox* list) {
    list_ = list;
    // Read before the field takes the focus; afterwards this would name the field itself, and
    // Cancel could not return to the old place.
    focusBefore_ = QApplication::focusWidget();
    // The popup is a child of the window, so its position is in the window's coordinates; mapTo
    // needs the list to be a descendant of that window.
    const QPoint listTopLeft = list->mapTo(parentWidget(), QPoint(0, 0));
    move(listTopLeft);
    raise();
    show();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
    // Called directly because textChanged stays silent when the old query is still there, while
    // the list may be another one or have new items.
    Search();
}

void SearchPopup::FindNext(ListBox* list) {
    const std::optional<std::string> query = Utf8ToCp1252(field_->text().toStdString());
    // Text that Windows-1252 cannot express gives no query at all. Either way there is nothing to
    // go on from, so the field opens instead.
    if (!query || CompoundQuery(*query).Empty()) {
        Open(list);
        return;
    }
    const std::vector<size_t> matches = MatchingCompounds(*query, ListedCompounds(*list));
    if (matches.empty()) return;
    // The match after the selected one, best first as the field shows them;
    // the best when the selection is none of them or the last.
    const int current = list->ItemIndex();
    // With matches {7, 2, 9}, row 2 selected leads to 9, while row 9 or an unmatched row 4 leads
    // back to 7.
    auto selected = std::find_if(matches.begin(), matches.end(), [current](size_t row) { return static_cast<int>(row) == current; });
    const bool hasNext = selected != matches.end() && std::next(selected) != matches.end();
    SelectInList(list, static_cast<int>(hasNext ? *std::next(selected) : matches.front()));
}

void SearchPopup::Cancel() { Close(); }

// Keeps one entry for each list, found by the list's address and valid while its revision is
// unchanged. The reference points into listed_, where adding an entry for another list can move
// the elements, so use it before the next call and do not store it.
const SearchableCompounds& SearchPopup::ListedCompounds(const ListBox& list) {
    auto made = std::find_if(listed_.begin(), listed_.end(), [&list](const Listed& l) { return l.list == &list; });
    if (made != listed_.end() && made->revision == list.Revision()) return made->compounds;
    std::vector<Compound> compounds;
    compounds.reserve(list.Items().size());
    // The index in the compounds equals the index in the list; the rows that MatchingCompounds
    // returns rely on this to be used for selecting.
    for (int i = 0; i < list.Count(); ++i) compounds.push_back({formulaOf_(list, i), list.Item(i)});
    SearchableCompounds searchable(std::move(compounds));
    if (made == listed_.end()) {
        listed_.push_back({&list, list.Revision(), std::move(searchable)});
        return listed_.back().compounds;
    }
    made->revision = list.Revision();
    made->compounds = std::move(searchable);
    return made->compounds;
}

void SearchPopup::Search() {
    // The tree and matchedRows_ are emptied together, before any early return, so that no old row
    // can be chosen for a new query.
    matches_->clear();
    matchedRows_.clear();
    if (list_ == nullptr) return;
    const std::optional<std::string> query = Utf8ToCp1252(field_->text().toStdString());
    if (!query || CompoundQuery(*query).Empty()) {
        // An empty query shows the hint; text that cannot be converted shows that nothing matches.
        status_->setText(query ? WindowText(MessageId::kSearchHint)
                               : MatchCountText(0));
        return;
    }
    const SearchableCompounds& listed = ListedCompounds(*list_);
    QList<QTreeWidgetItem*> items;
    for (size_t row : MatchingCompounds(*query, listed)) {
        const Compound& compound = listed.Compounds()[row];
        const QString name = FromCp1252(compound.name);
        const QString formula = ShownFormula(compound.formula);
        auto* item = new QTreeWidgetItem({name, formula});
        item->setToolTip(0, name);
        item->setToolTip(1, formula);
        items.append(item);
        matchedRows_.push_back(static_cast<int>(row));
    }
    matches_->addTopLevelItems(items);
    // The best match becomes current, so Enter works without an arrow key first.
    if (!items.isEmpty()) matches_->setCurrentItem(items.front());
    status_->setText(MatchCountText(matchedRows_.size()));
}

// Stops at both ends, unlike FindNext, which starts over. With 5 matches and index 3 current, a
// step of 6 gives 9, held to 4. Without a current item the index is -1, so one step down reaches
// the first.
void SearchPopup::MoveCurrentMatch(int steps) {
    const int count = matches_->topLevelItemCount();
    if (count == 0) return;
    const int current = matches_->indexOfTopLevelItem(matches_->currentItem());
    const int next = std::clamp(current + steps, 0, count - 1);
    matches_->setCurrentItem(matches_->topLevelItem(next));
}

void SearchPopup::ChooseCurrentMatch() {
    const int index = matches_->indexOfTopLevelItem(matches_->currentItem());
    if (index < 0 || index >= static_cast<int>(matchedRows_.size()) || list_ == nullptr) return;
    // List and row are copied out before Close, so the selection does not depend on what the focus
    // change does to the members.
    ListBox* list = list_;
    const int row = matchedRows_[static_cast<size_t>(index)];
    // Replaces the widget remembered by Open, so the focus lands on the list whose item is chosen.
    focusBefore_ = list;
    Close();
    SelectInList(list, row);
}

// As a user's click: the list's click event follows and the pane redraws.
void SearchPopup::SelectInList(ListBox* list, int row) { list->SelectAsClicked(row); }

void SearchPopup::Close() {
    // The pointer is taken and cleared before hide(), since hiding the focused field can move the
    // focus and set off the focusChanged handler.
    QWidget* focusBack = focusBefore_;
    focusBefore_ = nullptr;
    hide();
    if (focusBack != nullptr) focusBack->setFocus(Qt::OtherFocusReason);
}

bool SearchPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
    // A page is the number of whole rows that fit, less one to keep a row in view: 150 pixels with
    // rows of 20 give 7 - 1 = 6. The inner max guards the division, as an empty tree's row hint is
    // -1; the outer one makes a page at least one step.
    const int page = std::max(1, matches_->viewport()->height() / std::max(1, matches_->sizeHintForRow(0)) - 1);
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape: Cancel(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: ChooseCurrentMatch(); return true;
        case Qt::Key_Down: MoveCurrentMatch(1); return true;
        case Qt::Key_Up: MoveCurrentMatch(-1); return true;
        case Qt::Key_PageDown: MoveCurrentMatch(page); return true;
        case Qt::Key_PageUp: MoveCurrentMatch(-page); return true;
        // Returning false passes the other keys on to the line edit, so typing and moving the
        // cursor work as usual.
        default: return false;
    }
}

void InstallSearch(TForm1& form) {
    // The popup is made when first asked for: its field's clear button loads
    // the icon theme and Qt's image plugins, which would otherwise cost the
    // start-up a fifth of its time before the first paint.
    auto popup = [&form, made = std::make_shared<SearchPopup*>(nullptr)] {
        // Both shortcut handlers hold a copy of this lambda; the shared pointer makes them use the
        // same popup, which the form owns as its parent.
        if (*made == nullptr) {
            *made = new SearchPopup(&form, [&form](const ListBox& list, int index) -> std::string {
                try {
                    return form.CatalogueCompound(form.ListedRow(list, index)).formula;
                } catch (const std::exception&) {
                    return {};  // a broken catalogue list: the name alone can still match
                }
            });
        }
        return *made;
    };
    // The list that the arrow keys move, or the upper list.
    auto searchedList = [&form] {
        // Asked only while the popup is hidden; once open, its field has the focus and neither
        // list would be found.
        QWidget* focus = QApplication::focusWidget();
        return focus == form.LowerList() ? form.LowerList() : form.UpperList();
    };
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), &form);
    QObject::connect(find, &QShortcut::activated, &form, [popup, searchedList] {
        if (popup()->isVisible()) {
            popup()->Field()->selectAll();
        } else {
            popup()->Open(searchedList());
        }
    });
    auto* findNext = new QShortcut(QKeySequence(Qt::Key_F3), &form);
    QObject::connect(findNext, &QShortcut::activated, &form, [popup, searchedList] {
        // With the popup open, F3 only moves the current match and the list keeps its selection;
        // with it closed, F3 selects in the list at once.
        if (popup()->isVisible()) {
            popup()->NextMatch();
        } else {
            popup()->FindNext(searchedList());
        }
    });
}

}  // namespace molvana
