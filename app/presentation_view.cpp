#include "app/presentation_view.h"

#include <QGuiApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

#include "app/accessibility.h"
#include "app/caption_switch.h"
#include "app/class_quiz_view.h"
#include "app/fact_sheet.h"
#include "app/form1.h"
#include "app/platform/application.h"
#include "app/platform/list_box.h"
#include "app/practice_progress.h"
#include "core/quiz/quiz.h"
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
    setMouseTracking(true);
    controls_ = new PresentationControls(
        *this, [this](Half half, int steps) { application_.RunHandler([this, half, steps] { Step(half, steps); }); },
        [this] { ReturnToWindow(); });
}

void PresentationView::Open() {
    QScreen* screen = form_.screen() != nullptr ? form_.screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    pointerAtOpen_ = QCursor::pos();
    showFullScreen();
    application_.RunHandler([this] { controls_->Place(Layout()); });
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

PresentationLayout PresentationView::Layout() const {
    return LayOutPresentation(form_.ShownCompounds(), form_.FactSheetSwitch()->Shown(), width(), height());
}

int PresentationView::SwipeDistance(int width) { return std::max(40, width / 16); }

void PresentationView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    application_.RunHandler([this] { controls_->Place(Layout()); });
}

void PresentationView::mousePressEvent(QMouseEvent* event) {
    controls_->Show();
    if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
}

void PresentationView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) {
        controls_->Show();
        return;
    }
    // A finger is over the screen only while it touches; the move Qt makes
    // to where it lands is no wish to see the controls, so that a first
    // tap on a hidden arrow's place shows them and steps nothing.
    if (event->source() != Qt::MouseEventNotSynthesized) return;
    if (event->globalPosition().toPoint() != pointerAtOpen_) controls_->Show();
}

// A press, a horizontal move of at least SwipeDistance and a release, by
// the mouse or a finger (Qt makes a finger's touch a mouse's press here):
// leftwards the next compound of the half where it began, rightwards the
// previous one, as a page is turned.
void PresentationView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) return;
    const QPoint start = *pressedAt_;
    pressedAt_.reset();
    const QPoint travel = event->position().toPoint() - start;
    if (std::abs(travel.x()) < SwipeDistance(width()) || std::abs(travel.x()) < 2 * std::abs(travel.y())) return;
    application_.RunHandler([this, start, travel] { Step(HalfAt(Layout(), start), travel.x() < 0 ? 1 : -1); });
}

void PresentationView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!shift && !plain) break;
            // Keys keep the projected picture clean of the pointer's controls.
            controls_->Hide();
            application_.RunHandler([this, event, shift] {
                Step(shift ? Half::kLower : Half::kUpper, event->key() == Qt::Key_Up ? -1 : 1);
            });
            return;
        case Qt::Key_Escape:
        case Qt::Key_F11:
            if (!plain) break;
            ReturnToWindow();
            return;
        case Qt::Key_F9:
            if (!plain) break;
            controls_->Hide();
            application_.RunHandler([this] { OpenClassQuizOfKeptRound(); });
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

// The practice round where the dialog left it, as the dialog's "Klasse"
// shows it; a new one when none is kept.
void PresentationView::OpenClassQuizOfKeptRound() {
    const KeptRound round = RoundToContinue();
    std::vector<quiz::Question> questions = quiz::Quiz(round.seed, round.set);
    const size_t first = static_cast<size_t>(round.answered) < questions.size() ? round.answered : 0;
    OpenClassQuiz(*this, std::move(questions), first);
}

void PresentationView::Step(Half half, int steps) {
    Step(half == Half::kUpper ? *form_.UpperList() : *form_.LowerList(), steps);
}

void PresentationView::Step(ListBox& list, int steps) {
    if (list.Count() == 0) return;
    const int current = list.ItemIndex();
    const int next = current < 0 ? 0 : std::clamp(current + steps, 0, list.Count() - 1);
    if (next == current) return;
    list.SelectAsClicked(next);
    controls_->Place(Layout());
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
