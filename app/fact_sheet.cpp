#include "app/fact_sheet.h"

#include <QAction>
#include <QMenu>

#include "app/form1.h"
#include "app/platform/application.h"
#include "app/settings.h"
#include "app/window_text.h"

namespace molvana {

FactSheet::FactSheet(TForm1& form, QMenu& menu, Application& application)
    : QObject(&form), form_(form), action_(new QAction(WindowText(MessageId::kShowFacts), &form)) {
    action_->setCheckable(true);
    action_->setChecked(StoredFactsShown());
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    // The whole window, the lists included, reaches the entry by its key.
    action_->setShortcutContext(Qt::WindowShortcut);
    // A click on the entry or the key has already set the check mark.
    QObject::connect(action_, &QAction::triggered, this,
                     [this, &application](bool checked) { application.RunHandler([this, checked] { SetShown(checked); }); });
    form.addAction(action_);
    menu.addAction(action_);
}

bool FactSheet::Shown() const { return action_->isChecked(); }

void FactSheet::SetShown(bool shown) {
    action_->setChecked(shown);
    form_.DrawingArea()->update();
    StoreFactsShown(shown);
}

}  // namespace molvana
