/*
 * Registers one action with both menu and window, so that entry and key open the dialog through
 * the same RunHandler call.
 */
#include "app/practice_entry.h"

#include <QAction>
#include <QMenu>

#include "app/form1.h"
#include "app/platform/application.h"
#include "app/practice_dialog.h"
#include "app/window_text.h"

namespace molvana {

QAction* AddPracticeEntry(TForm1& form, QMenu& menu, Application& application) {
    auto* action = new QAction(WindowText(MessageId::kPracticeMenu), &form);
    action->setShortcut(QKeySequence(Qt::Key_F9));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, &application] { application.RunHandler([&form] { OpenPractice(form); }); });
    // A shortcut works through the widget that holds the action, so F9 needs the form as well.
    form.addAction(action);
    menu.addAction(action);
    return action;
}

}  // namespace molvana
