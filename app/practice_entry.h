// "Üben …": the drawing area's context-menu entry and the key F9 anywhere in
// the window (the page's key too), which open the practice dialog
// (practice_dialog.h). Closed, the dialog leaves the window as it was.
#pragma once

class QAction;
class QMenu;

namespace molvana {

class Application;
class TForm1;

// Adds the entry to the end of `menu` and its key to the window.
QAction* AddPracticeEntry(TForm1& form, QMenu& menu, Application& application);

}  // namespace molvana
