// "Halbstrukturformel": the drawing area's context-menu entry, with a check
// mark, that writes the panes' captions as a school book writes a condensed
// structural formula (C₆H₅–COOH) rather than as the formula string. Off at
// every start; off, the window is pixel for pixel as without the entry.
#pragma once

#include <QObject>

#include "core/scene/pane.h"

class QAction;
class QMenu;

namespace molvana {

class Application;
class TForm1;

class CaptionSwitch : public QObject {
public:
    // Adds the entry to the end of `menu`.
    CaptionSwitch(TForm1& form, QMenu& menu, Application& application);

    QAction* Action() const { return action_; }
    CaptionStyle Style() const;

    // Chooses the captions' style and redraws the drawing area.
    void SetSchoolBook(bool schoolBook);

private:
    TForm1& form_;
    QAction* action_;
};

}  // namespace molvana
