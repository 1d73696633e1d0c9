// The Steckbrief's switch: the drawing area's context-menu entry
// "Steckbrief anzeigen" with a check mark and the key Ctrl+I anywhere in the
// window. The choice is kept across starts (app/settings.h); the window
// opens without the Steckbrief until it is first turned on.
#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace molvana {

class Application;
class TForm1;

class FactSheet : public QObject {
public:
    // Adds the entry to the end of `menu` and its key to the window.
    FactSheet(TForm1& form, QMenu& menu, Application& application);

    QAction* Action() const { return action_; }
    bool Shown() const;

    // Shows or hides the Steckbrief, redraws the drawing area and keeps the
    // choice; a choice that cannot be kept still holds until the window
    // closes.
    void SetShown(bool shown);

private:
    TForm1& form_;
    QAction* action_;
};

}  // namespace molvana
