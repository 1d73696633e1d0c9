/*
 * Keeps the caption style in the check mark of a menu action: a click passes through the
 * application's handler to SetSchoolBook, which requests a repaint, and Style reads the mark back,
 * so there is no second copy to keep in step.
 */
#include "app/caption_switch.h"

#include <QAction>
#include <QMenu>

#include "app/form1.h"
#include "app/platform/application.h"
#include "app/window_text.h"

namespace molvana {

CaptionSwitch::CaptionSwitch(TForm1& form, QMenu& menu, Application& application)
    : QObject(&form), form_(form), action_(new QAction(WindowText(MessageId::kCondensedCaption), &form)) {
    action_->setCheckable(true);
    QObject::connect(action_, &QAction::triggered, this, [this, &application](bool checked) {
        application.RunHandler([this, checked] { SetSchoolBook(checked); });
    });
    menu.addAction(action_);
}

CaptionStyle CaptionSwitch::Style() const {
    return action_->isChecked() ? CaptionStyle::kSchoolBook : CaptionStyle::kFormulaString;
}

void CaptionSwitch::SetSchoolBook(bool schoolBook) {
    // Emits no triggered signal, so calling this from code doesn't run the handler again.
    action_->setChecked(schoolBook);
    form_.DrawingArea()->update();
}

}  // namespace molvana
