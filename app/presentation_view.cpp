#include "app/presentation_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

#include "app/accessibility.h"
#include "app/caption_switch.h"
#include "app/fact_sheet.h"
#include "app/form1.h"
#include "app/platform/application.h"
#include "app/platform/list_box.h"
#include "core/scene/presentation_sheet.h"
#include "qt/qt_canvas.h"
#include "app/window_text.h"

namespace molvana {

void PaintPresentationSheet(QtCanvas& canvas, QSize screen, const CompoundPair& pair, bool withFacts,
                            CaptionStyle caption) {
    canvas.Painter().setRenderHint(QPainter::Antialiasing, true);
    DrawPresentationSheet(canvas, pair, withFacts, screen.width(), screen.height(), caption);
}

PresentationView::PresentationView(TForm1& form, Application& application)
    : QWidget(&form, Qt::Window | Qt::FramelessWindowHint), form_(form), application_(application) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowText(MessageId::kPresentation));
    setAccessibleName(WindowText(MessageId::kPresentation));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PresentationView::Open() {
    QScreen* screen = form_.screen() != nullptr ? form_.screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    Describe();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PresentationView::paintEvent(QPaintEvent*) {
    application_.RunHandler([this] {
        const ShownPair pair = form_.ShownCompounds();
        QtCanvas canvas(this);
        PaintPresentationSheet(canvas, size(), pair, form_.FactSheetSwitch()->Shown(),
                               form_.CaptionStyleSwitch()->Style());
    });
}

void PresentationView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!shift && !plain) break;
            application_.RunHandler([this, event, shift] {
                Step(shift ? *form_.LowerList() : *form_.UpperList(), event->key() == Qt::Key_Up ? -1 : 1);
            });
            return;
        case Qt::Key_Escape:
        case Qt::Key_F11:
            if (!plain) break;
            ReturnToWindow();
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void PresentationView::Step(ListBox& list, int steps) {
    if (list.Count() == 0) return;
    const int current = list.ItemIndex();
    const int next = current < 0 ? 0 : std::clamp(current + steps, 0, list.Count() - 1);
    if (next == current) return;
    list.SelectAsClicked(next);
    Describe();
    update();
}

void PresentationView::Describe() {
    application_.RunHandler([this] { setAccessibleDescription(QString::fromStdString(DrawingDescription(form_))); });
}

void PresentationView::ReturnToWindow() {
    close();
    form_.activateWindow();
}

PresentationView* ShowPresentation(TForm1& form, Application& application) {
    // One presentation at a time: asked again, the open one comes back.
    PresentationView* view = nullptr;
    for (QObject* child : form.children()) {
        auto* open = dynamic_cast<PresentationView*>(child);
        if (open != nullptr && open->isVisible()) view = open;  // a closed one is on its way out
    }
    if (view == nullptr) view = new PresentationView(form, application);
    view->Open();
    return view;
}

}  // namespace molvana
