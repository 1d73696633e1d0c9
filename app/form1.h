// The main window: two lists of compound names, the notes, and the drawing
// area with an upper and a lower structure pane. The hidden list ListBox1
// carries the compound catalogue.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "app/platform/application.h"
#include "app/platform/list_box.h"
#include "app/platform/paint_box.h"
#include "app/shown_pair.h"

class QAction;
class QLabel;
class QPlainTextEdit;

namespace molvana {

class CaptionSwitch;
class FactSheet;
class OwnCompounds;
class PictureMenu;

class TForm1 : public QWidget {
public:
    // catalogueLines become the items of ListBox1, in stored order.
    TForm1(Application& application, std::vector<std::string> catalogueLines);

    // The window's components, each by what it is; the window owns them.
    QWidget* OuterPanel() const { return Panel2; }
    QWidget* MiddlePanel() const { return Panel3; }
    QWidget* InnerPanel() const { return Panel4; }
    QWidget* ListPanel() const { return Panel1; }
    QLabel* UpperHeading() const { return Label2; }
    ListBox* UpperList() const { return Listbox3; }
    QPlainTextEdit* Notes() const { return Memo1; }
    PaintBox* DrawingArea() const { return PaintBox1; }
    // The hidden list that carries the catalogue.
    ListBox* CatalogueList() const { return ListBox1; }
    ListBox* LowerList() const { return ListBox2; }
    QLabel* LowerHeading() const { return Label1; }
    // Copy, save and print the drawing area: its context menu and keys.
    PictureMenu* PictureActions() const { return pictureActions_; }
    // The Steckbrief's menu entry and key, and whether it is shown.
    FactSheet* FactSheetSwitch() const { return factSheet_; }
    CaptionSwitch* CaptionStyleSwitch() const { return captionSwitch_; }
    // The "Eigene Verbindung" fields over the lists, their entries and keys.
    OwnCompounds* OwnCompoundFields() const { return ownCompounds_; }
    // "Üben …": the practice dialog's menu entry and key.
    QAction* PracticeEntry() const { return practiceEntry_; }

    // Draws both structure panes; the paint handler of PaintBox1 and the
    // click handler of both lists. Sender is not used.
    void PaintBox1Paint(QObject* sender);
    // Fills both lists from the catalogue and selects their first entries.
    void FormShow(QObject* sender);
    // The catalogue row a list's selection shows: the row its item has
    // carried since FormShow added it, so that whatever selects a row, and
    // in whatever order the selection's signals arrive, the row is the
    // selected one. Throws the list's index error when the list has no
    // selection.
    size_t ShownRow(const ListBox& list) const;
    // The same for the item at `index` of a list: the row it carries, else
    // the row of its name; the list's index error outside the list.
    size_t ListedRow(const ListBox& list, int index) const;
    // The formula string and name of a catalogue row, from the hidden list.
    Compound CatalogueCompound(size_t row) const;
    // The row of the first pair named `name` in the hidden list (the last
    // pair when none is); throws as ShownRow.
    size_t CatalogueRowOf(const std::string& name) const;
    // The compounds the upper and the lower pane show: a compound of the
    // user's own where one is drawn, else the list's choice; throws as
    // ShownRow, or the list's index error when the hidden list is cut short.
    ShownPair ShownCompounds() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls(std::vector<std::string> catalogueLines);
    void WireEvents();
    void CentreOnScreen();

    // The window's components, in declaration order.
    QWidget* Panel2;
    QWidget* Panel3;
    QWidget* Panel4;
    QWidget* Panel1;
    QLabel* Label2;
    ListBox* Listbox3;
    QPlainTextEdit* Memo1;
    PaintBox* PaintBox1;
    ListBox* ListBox1;
    ListBox* ListBox2;
    QLabel* Label1;
    PictureMenu* pictureActions_;
    FactSheet* factSheet_;
    CaptionSwitch* captionSwitch_;
    OwnCompounds* ownCompounds_ = nullptr;
    QAction* practiceEntry_ = nullptr;

    Application& application_;
    bool centred_ = false;
    bool catalogueRowsQueued_ = false;  // the hidden list's rows, after the first paint
};

}  // namespace molvana
