// "Eigene Verbindung": a field over each list in which a teacher types a
// name or a formula string of her own. Enter draws it in that list's pane
// as a chosen row is drawn (a name of a catalogue compound shows that
// compound); the field stays open above the list while the pane shows it.
// Escape closes the field and the pane shows the list's choice again, as it
// does when the user chooses in that list. A fault shows under the field,
// in German, with the part it names selected in the field; nothing else
// changes then. Ctrl+E opens the upper list's field and Ctrl+Shift+E the
// lower one's, as do two entries of the drawing area's context menu. Closed,
// the fields leave the window as it was, pixel for pixel.
#pragma once

#include <QFrame>
#include <QObject>

#include <cstddef>
#include <optional>

#include "core/catalogue/catalogue.h"
#include "core/words/messages.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;

namespace molvana {

class Application;
class ListBox;
class TForm1;

class OwnCompoundField final : public QFrame {
public:
    OwnCompoundField(TForm1& form, ListBox& list, MessageId accessibleName);

    // Shows the field over its list with the focus in it and its text
    // selected, so that typing replaces it.
    void Open();
    // Reads the field: draws its compound in the pane, or shows the fault.
    void Draw();
    // Closes the field; the pane shows the list's choice again and the focus
    // goes to the list.
    void Close();
    // The user chose in the list: its choice takes the pane back and the
    // field closes, the focus staying where the choice put it.
    void GiveWayToList();

    // The compound the pane shows instead of the list's choice, if any.
    const std::optional<Compound>& Drawn() const { return drawn_; }

    QLineEdit* Field() const { return field_; }
    QLabel* FaultLabel() const { return fault_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows `message` and selects the part it names: `length` characters of
    // `text` from `start`.
    void ShowFault(const QString& message, const QString& text, size_t start, size_t length);
    void HideFault();
    void FitHeight();
    void Redraw();

    TForm1& form_;
    ListBox& list_;
    QLineEdit* field_;
    QLabel* fault_;
    std::optional<Compound> drawn_;
};

// The two fields, each made when first opened, their menu entries and keys.
class OwnCompounds : public QObject {
public:
    // Adds the entries to the end of `menu` and their keys to the window.
    OwnCompounds(TForm1& form, QMenu& menu, Application& application);

    QAction* UpperAction() const { return upperAction_; }
    QAction* LowerAction() const { return lowerAction_; }

    // The field over `list` (the upper or the lower one), made now if need be.
    OwnCompoundField* FieldOver(const ListBox& list);
    // What the pane of `list` shows instead of the list's choice, if anything.
    std::optional<Compound> Drawn(const ListBox& list) const;
    // The user chose in `list`: its pane shows that choice.
    void ListChose(const ListBox& list);

private:
    QAction* AddEntry(QMenu& menu, Application& application, MessageId text, const QKeySequence& keys,
                      bool upper);

    TForm1& form_;
    OwnCompoundField* upper_ = nullptr;
    OwnCompoundField* lower_ = nullptr;
    QAction* upperAction_;
    QAction* lowerAction_;
};

}  // namespace molvana
