/*
 * Steps through a list of questions in a frameless window, each in two stages: first open, then
 * revealed. ShowQuestion fills the labels and rebuilds the choice cells for the current position,
 * then Place lays them out; Advance either reveals or moves on, and Back moves to the previous
 * question. Mouse and keys only lead into these steps, and the revealed flag together with the
 * position is the whole state they share.
 */
#include "app/class_quiz_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "app/window_text.h"
#include "core/scene/pane.h"

namespace molvana {

namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QLabel* TextLabel(QWidget* parent, int flags = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(parent);
    // A click anywhere, on a choice too, goes on as a click on the view.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setWordWrap(true);
    label->setAlignment(Qt::Alignment(flags));
    return label;
}

}  // namespace

// The list must hold at least one question, since the size minus one would wrap around on an empty
// list. A start past the end is clamped: with 10 questions, 12 becomes index 9.
ClassQuizView::ClassQuizView(QWidget& owner, std::vector<quiz::Question> questions, size_t first)
    : QWidget(&owner, Qt::Window | Qt::FramelessWindowHint),
      owner_(owner),
      questions_(std::move(questions)),
      current_(std::min(first, questions_.size() - 1)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowText(MessageId::kClassQuizTitle));
    setAccessibleName(WindowText(MessageId::kClassQuizTitle));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    progress_ = TextLabel(this);
    progress_->setStyleSheet(QStringLiteral("color: #606060"));
    prompt_ = TextLabel(this);
    picture_ = TextLabel(this, Qt::AlignCenter);
    answer_ = TextLabel(this, Qt::AlignHCenter | Qt::AlignTop);
    answer_->setStyleSheet(QStringLiteral("color: #1b7f2a"));
    why_ = TextLabel(this);
    // Comes last because it writes to all the labels created above.
    ShowQuestion();
}

void ClassQuizView::Open() {
    QScreen* screen = owner_.screen() != nullptr ? owner_.screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    showFullScreen();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void ClassQuizView::ShowQuestion() {
    revealed_ = false;
    const quiz::Question& question = CurrentQuestion();
    progress_->setText(WindowText(MessageId::kPracticeQuestionOf,
                                  {QString::number(current_ + 1), QString::number(questions_.size())}));
    prompt_->setText(Utf8(question.prompt));
    // The formula strings, never the names: a screen reader must not give the answer away.
    QStringList captions;
    for (const std::string& formula : question.shown)
        captions << Utf8(PaneCaptionUtf8(formula, CaptionStyle::kFormulaString));
    picture_->setAccessibleName(captions.join(QStringLiteral("; ")));
    // Deleting a cell also detaches it from the view and takes its child number label with it.
    for (QLabel* choice : choices_) delete choice;
    choices_.clear();
    for (size_t i = 0; i < question.choices.size(); ++i) {
        QLabel* cell = TextLabel(this, Qt::AlignLeft | Qt::AlignVCenter);
        cell->setWordWrap(false);
        if (question.kind == quiz::Kind::kStructure) {
            cell->setAlignment(Qt::AlignCenter);
            // The structure's number, never its name: that would give the answer away.
            cell->setAccessibleName(WindowText(MessageId::kPracticeStructureChoice, {QString::number(i + 1)}));
        } else {
            // The choice text is inserted last, so a percent sign in it can't be taken for a
            // placeholder, and escaped, so its characters aren't read as markup.
            cell->setText(QStringLiteral("<b>%1</b>&nbsp;&nbsp;&nbsp;%2")
                              .arg(i + 1)
                              .arg(Utf8(question.choices[i].text).toHtmlEscaped()));
        }
        // A child created after its parent is visible stays hidden until shown.
        cell->show();
        choices_.push_back(cell);
    }
    answer_->setText(WindowText(MessageId::kClassQuizAnswer, {Utf8(question.answerText)}));
    answer_->hide();
    why_->setText(Utf8(question.why));
    why_->hide();
    // Needs the new texts in place, as it measures label heights from them.
    Place();
    setAccessibleDescription(prompt_->text());
}

void ClassQuizView::Advance() {
    if (!revealed_) {
        revealed_ = true;
        // With choices, the frame of the right one gives the answer, so the separate line shows
        // only without them.
        answer_->setVisible(CurrentQuestion().choices.empty());
        why_->show();
        Place();
        return;
    }
    // The last question stays revealed; a further step does nothing.
    if (current_ + 1 >= questions_.size()) return;
    ++current_;
    ShowQuestion();
}

// The earlier question opens unrevealed again, even if its answer was already shown.
void ClassQuizView::Back() {
    if (current_ == 0) return;
    --current_;
    ShowQuestion();
}

void ClassQuizView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void ClassQuizView::mouseReleaseEvent(QMouseEvent* event) {
    // A tap arrives as a click: Qt makes a finger's touch a mouse's here.
    if (event->button() == Qt::LeftButton) Advance();
}

void ClassQuizView::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad carries the keypad modifier, so that one is let through.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown: Advance(); return;
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp: Back(); return;
        case Qt::Key_Escape:
        case Qt::Key_F9: ReturnToOwner(); return;
        default: QWidget::keyPressEvent(event);
    }
}

void ClassQuizView::ReturnToOwner() {
    // Closing only schedules the deletion, so the owner reference can still be used afterwards.
    close();
    owner_.activateWindow();
}

// The view deletes itself on closing, so the returned pointer is valid only until then.
ClassQuizView* OpenClassQuiz(QWidget& owner, std::vector<quiz::Question> questions, size_t first) {
    auto* view = new ClassQuizView(owner, std::move(questions), first);
    view->Open();
    return view;
}

}  // namespace molvana
