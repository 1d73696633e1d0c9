/*
 * Builds one set of actions that serve both as context menu entries and as window shortcuts, so a
 * click and a key press run the same handler. Handlers run through Application::RunHandler, which
 * sends what they throw to the error display. Copy, Save and Print read the form's compounds and
 * switches when they run, so the menu holds no picture; the folder of the last chosen file is what
 * carries over between saves.
 */
#include "app/picture_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>

#include "app/caption_switch.h"
#include "app/fact_sheet.h"
#include "app/form1.h"
#include "app/picture_clipboard.h"
#include "app/picture_files.h"
#include "app/picture_printing.h"
#include "app/platform/application.h"
#include "app/presentation_view.h"
#include "app/window_text.h"

namespace molvana {

// The form is the Qt parent of this object and of the menu, so both are deleted with it. Its
// drawing area and lists must exist already, because the event filters are installed on them here.
PictureMenu::PictureMenu(TForm1& form, Application& application)
    : QObject(&form), form_(form), application_(application), menu_(new QMenu(&form)), lastFolder_(QDir::homePath()) {
    copy_ = AddAction(WindowText(MessageId::kCopyPicture), QKeySequence(QKeySequence::Copy), &PictureMenu::Copy);
    save_ = AddAction(WindowText(MessageId::kSavePictureAsMenu), QKeySequence(QKeySequence::Save),
                      &PictureMenu::Save);
    print_ = AddAction(WindowText(MessageId::kPrintMenu), QKeySequence(QKeySequence::Print), &PictureMenu::Print);
    menu_->addSeparator();
    present_ = AddAction(WindowText(MessageId::kPresentation), QKeySequence(Qt::Key_F11), &PictureMenu::Present);
    form.DrawingArea()->installEventFilter(this);
    form.UpperList()->installEventFilter(this);
    form.LowerList()->installEventFilter(this);
}

QAction* PictureMenu::AddAction(const QString& text, const QKeySequence& keys, void (PictureMenu::*handler)()) {
    auto* action = new QAction(text, &form_);
    action->setShortcut(keys);
    // The whole window, the lists included, reaches the action by its keys.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, this,
                     [this, handler] { application_.RunHandler([this, handler] { (this->*handler)(); }); });
    form_.addAction(action);
    menu_->addAction(action);
    return action;
}

bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    // A list opens the menu by the menu key only; a right click on it keeps
    // its own meaning.
    if (watched != form_.DrawingArea() && request->reason() != QContextMenuEvent::Keyboard) return false;
    // popup() returns without waiting for a choice. Returning true then keeps the event from the
    // watched widget, which would otherwise handle it as well.
    menu_->popup(request->globalPos());
    return true;
}

void PictureMenu::Copy() {
    std::unique_ptr<QMimeData> data =
        PictureMimeData(form_.ShownCompounds(), form_.devicePixelRatioF(), form_.FactSheetSwitch()->Shown(),
                        form_.CaptionStyleSwitch()->Style());
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void PictureMenu::Save() {
    // Taken once before the dialog opens, so that the suggested name and the saved picture come
    // from the same pair.
    const ShownPair pair = form_.ShownCompounds();
    const QString suggested =
        QDir(lastFolder_).filePath(QString::fromStdString(PairFileName(pair, Extension(Format::kPng))));
    const QString chosen = AskFileName ? AskFileName(suggested) : AskFileNameByDialog(suggested);
    if (chosen.isEmpty()) return;
    // Remembered before writing, so the folder is kept even when SavePicture throws. Choosing
    // /a/b/x.svg makes the next suggestion start in /a/b, again with the PNG extension.
    lastFolder_ = QFileInfo(chosen).absolutePath();
    SavePicture(pair, chosen, form_.CaptionStyleSwitch()->Style());
}

void PictureMenu::Print() {
    PrintPicture(form_.ShownCompounds(), form_.FactSheetSwitch()->Shown(), form_.CaptionStyleSwitch()->Style(), &form_,
                 AskPrinter);
}

void PictureMenu::Present() { ShowPresentation(form_, application_); }

QString PictureMenu::AskFileNameByDialog(const QString& suggestedPath) { return AskPictureFileName(&form_, suggestedPath); }

}  // namespace molvana
