/*
 * Runs a practice round from a question list, an index into it and a checked flag. BeginRound
 * builds the list from seed and set, ShowQuestion displays the question at the index, Check scores
 * it once, and Next moves on until the index passes the end and ShowEnd gives the score. Only set,
 * seed and the two counts are stored, when a round starts and after each scored answer; the
 * questions are built again from them when the round is continued.
 */
#include "app/practice_dialog.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "app/class_quiz_view.h"
#include "app/practice_pictures.h"
#include "app/practice_progress.h"
#include "app/window_text.h"
#include "core/catalogue/catalogue.h"
#include "core/error/error.h"
#include "core/scene/pane.h"

namespace molvana {

namespace {

// Room in the dialog's size (practice_dialog_layout.cpp) for four structure
// choices in two rows, or a pair of structures above five answers in three.
const QSize kStructureChoiceIcon(430, 190);
const QSize kQuestionPictureRoom(900, 320);

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString GermanText(const Error& error) { return Utf8(Message(error.Message(), Language::kGerman, error.Args())); }

// Shrinks but never enlarges, keeping the proportions: 1800 x 400 in a room of 900 x 320 becomes
// 900 x 200.
QPixmap FittedPixmap(const QImage& image, QSize room) {
    const QImage fitted = image.width() > room.width() || image.height() > room.height()
                              ? image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    return QPixmap::fromImage(fitted);
}

QPixmap ScaledPixmap(const QImage& image, double scale) {
    // At full size the pixels are passed on untouched, without smoothing.
    if (scale == 1.0) return QPixmap::fromImage(image);
    return QPixmap::fromImage(image.scaled(static_cast<int>(std::lround(image.width() * scale)),
                                           static_cast<int>(std::lround(image.height() * scale)),
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

// A dialog's push buttons are auto-default unless told otherwise, and a focused one would then
// take Enter for itself. Switched off, the key passes on to the dialog's keyPressEvent.
QPushButton* PlainButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

// Counts on the kinds being numbered from 0 to kKindCount - 1 without gaps. The other fields keep
// QuizSet's own defaults.
quiz::QuizSet EveryKindOfTheWholeCatalogue() {
    quiz::QuizSet set;
    for (int kind = 0; kind < quiz::kKindCount; ++kind) set.kinds.push_back(static_cast<quiz::Kind>(kind));
    return set;
}

void PracticeDialog::StartTypedRound() {
    try {
        const QString setText = setField_->text().trimmed();
        const quiz::QuizSet set =
            setText.isEmpty() ? EveryKindOfTheWholeCatalogue() : quiz::ParseSet(setText.toStdString());
        const QString seedText = seedField_->text().trimmed();
        uint64_t seed = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
        if (!seedText.isEmpty()) {
            bool ok = false;
            // ok becomes false for text that is no number and for values beyond 64 bits, such as
            // 18446744073709551616.
            seed = seedText.toULongLong(&ok);
            if (!ok) throw UsageError(MessageId::kQuizSeedOutOfRange, {seedText.toStdString()});
        }
        StartRound(seed, set);
    } catch (const Error& error) {
        // The error left BeginRound before it changed a member, or came before the call, so the
        // question on display goes on as it was.
        setFault_->setText(GermanText(error));
        setFault_->show();
    }
}

void PracticeDialog::StartRound(uint64_t seed, const quiz::QuizSet& set) {
    BeginRound(seed, set, {0, 0});
    KeepProgress();
}

// `score` counts the questions answered before, the round goes on after them.
void PracticeDialog::BeginRound(uint64_t seed, const quiz::QuizSet& set, quiz::Score score) {
    // Built into a local first: should this throw, set, seed, score and questions still belong
    // together.
    std::vector<quiz::Question> questions = quiz::Quiz(seed, set);
    set_ = set;
    seed_ = seed;
    questions_ = std::move(questions);
    // The number answered is also the index of the next question: after 3 answers, index 3 shows
    // question 4. A negative total is held at 0, and a total at or above the question count lands
    // just past the end, which shows the result.
    current_ = std::min(static_cast<size_t>(std::max(score.total, 0)), questions_.size());
    score_ = score;
    setFault_->hide();
    // The fields show the round actually running, so an empty set or seed field is filled with the
    // values used and can be copied to repeat the round.
    setField_->setText(Utf8(quiz::EncodeSet(set)));
    seedField_->setText(QString::number(seed));
    ShowQuestion();
}

void PracticeDialog::ContinueKeptRound() {
    const KeptRound round = RoundToContinue();
    BeginRound(round.seed, round.set, {round.right, round.answered});
}

void PracticeDialog::KeepProgress() const {
    // Stores the answered count rather than current_: a question already checked but not yet left
    // is done, and reopening the dialog shows the one after it.
    StorePracticeRound({set_, seed_, score_.total, score_.right});
}

void PracticeDialog::OpenClassQuiz() {
    if (questions_.empty()) return;
    // The qualified name reaches the free function, which the member of the same name hides here.
    // After the last question the class view starts from the first.
    molvana::OpenClassQuiz(*this, questions_, current_ < questions_.size() ? current_ : 0);
}

const quiz::Question* PracticeDialog::CurrentQuestion() const {
    // Null means the round is over or has no questions. The pointer is into questions_, so it must
    // not be kept across BeginRound.
    return current_ < questions_.size() ? &questions_[current_] : nullptr;
}

std::vector<QAbstractButton*> PracticeDialog::ChoiceButtons() const {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : choiceGroup_->buttons()) buttons.push_back(button);
    return buttons;
}

void PracticeDialog::ShowQuestion() {
    // Everything the previous verdict left behind is reset before the end is tested, so ShowEnd
    // starts from the same state as a question.
    checked_ = false;
    verdict_->clear();
    why_->clear();
    result_->clear();
    result_->hide();
    next_->hide();
    const quiz::Question* question = CurrentQuestion();
    if (question == nullptr) {
        ShowEnd();
        return;
    }
    progress_->setText(WindowText(MessageId::kPracticeQuestionOf,
                                  {QString::number(current_ + 1), QString::number(questions_.size())}));
    prompt_->setText(Utf8(question->prompt));
    const QImage picture = QuestionPicture(*question);
    picture_->setPixmap(picture.isNull() ? QPixmap() : FittedPixmap(picture, kQuestionPictureRoom));
    picture_->setVisible(!picture.isNull());
    // The formula strings, never the names: a screen reader must not give the answer away.
    QStringList captions;
    for (const std::string& formula : question->shown)
        captions << Utf8(PaneCaptionUtf8(formula, CaptionStyle::kFormulaString));
    picture_->setAccessibleName(captions.join(QStringLiteral("; ")));
    FillChoices(*question);
    // A question without choices is answered by typing; Check makes the same distinction.
    const bool typed = question->choices.empty();
    answer_->clear();
    answer_->setEnabled(true);
    answer_->setVisible(typed);
    choices_->setVisible(!typed);
    check_->show();
    check_->setEnabled(true);
    // The check button takes no digits, so with the focus there the keys 1 to 4 reach
    // keyPressEvent.
    if (typed) answer_->setFocus();
    else check_->setFocus();
}

void PracticeDialog::FillChoices(const quiz::Question& question) {
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop.
    for (QAbstractButton* button : choiceGroup_->buttons()) {
        choiceGroup_->removeButton(button);
        delete button;
    }
    // A widget holds one layout at a time, so the old grid must go before the new one is made. On
    // the first call this deletes null, which does nothing.
    delete choices_->layout();
    const bool structures = question.kind == quiz::Kind::kStructure;
    // All four at one scale, the smallest any of them needs to fit: a choice
    // must not stand out by its size.
    std::vector<QImage> pictures(question.choices.size());
    std::vector<QSize> sizes;
    for (size_t i = 0; structures && i < question.choices.size(); ++i) {
        // A choice without a catalogue row keeps a null picture and has no say in the common
        // scale.
        if (!question.choices[i].row) continue;
        pictures[i] = PanePicture(Compounds()[*question.choices[i].row].formula);
        sizes.push_back(pictures[i].size());
    }
    // Pictures of 300 x 100 and 500 x 250 both get 0.76, since 190 / 250 is the tightest fit. The
    // limit of 1.0 keeps small structures from being enlarged.
    const double scale = CommonScale(sizes, kStructureChoiceIcon, 1.0);
    auto* grid = new QGridLayout(choices_);
    for (size_t i = 0; i < question.choices.size(); ++i) {
        const quiz::Choice& choice = question.choices[i];
        const QString number = QString::number(i + 1);
        auto* button = PlainButton(QString(), choices_);
        button->setCheckable(true);
        if (structures && choice.row) {
            button->setIcon(ScaledPixmap(pictures[i], scale));
            button->setIconSize(kStructureChoiceIcon);
            button->setText(number);
            // The structure's number, never its name: that would give the answer away.
            button->setAccessibleName(WindowText(MessageId::kPracticeStructureChoice, {number}));
        } else {
            button->setText(number + QStringLiteral("   ") + Utf8(choice.text));
            button->setStyleSheet(QStringLiteral("text-align: left; padding: 6px"));
        }
        grid->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
        // The id is the choice's index, which Check, the digit keys and question->answer all rely
        // on.
        choiceGroup_->addButton(button, static_cast<int>(i));
    }
}

void PracticeDialog::Check() {
    const quiz::Question* question = CurrentQuestion();
    // checked_ keeps a question from being scored twice, however often the button or Enter is
    // pressed.
    if (question == nullptr || checked_) return;
    bool right = false;
    if (question->choices.empty()) {
        // A blank field, like no chosen button below, is not an answer: nothing is counted and the
        // question stays open.
        if (answer_->text().trimmed().isEmpty()) return;
        right = quiz::CheckAnswer(*question, answer_->text().toStdString());
    } else {
        const int chosen = choiceGroup_->checkedId();
        if (chosen < 0) return;
        right = quiz::CheckChoice(*question, static_cast<size_t>(chosen));
    }
    checked_ = true;
    ++score_.total;
    if (right) ++score_.right;
    // Stored as soon as the answer counts, so closing the dialog now does not offer the same
    // question again.
    KeepProgress();
    answer_->setEnabled(false);
    for (QAbstractButton* button : choiceGroup_->buttons()) button->setEnabled(false);
    if (question->answer >= 0) {
        QAbstractButton* rightButton = choiceGroup_->button(question->answer);
        // Enabled again so that the right choice is not greyed out with the rest; checked_ already
        // stops a further check.
        rightButton->setEnabled(true);
        rightButton->setStyleSheet(rightButton->styleSheet() + QStringLiteral("; border: 3px solid #1b7f2a"));
    }
    verdict_->setStyleSheet(right ? QStringLiteral("color: #1b7f2a") : QStringLiteral("color: #b00020"));
    verdict_->setText(right ? WindowText(MessageId::kPracticeRight)
                            : WindowText(MessageId::kPracticeWrong, {Utf8(question->answerText)}));
    why_->setText(Utf8(question->why));
    check_->hide();
    next_->show();
    next_->setFocus();
}

void PracticeDialog::Next() {
    if (!checked_) return;
    ++current_;
    ShowQuestion();
}

// ShowQuestion has cleared the verdict and hidden the next button by now, so only the question's
// own parts are left to hide.
void PracticeDialog::ShowEnd() {
    progress_->clear();
    prompt_->setText(
        WindowText(MessageId::kPracticeScore, {QString::number(score_.right), QString::number(score_.total)}));
    picture_->hide();
    choices_->hide();
    answer_->hide();
    check_->hide();
    result_->setText(WindowText(MessageId::kPracticeResultCode, {Utf8(quiz::ResultCode(seed_, set_, score_))}));
    result_->show();
    newRound_->setFocus();
}

void PracticeDialog::keyPressEvent(QKeyEvent* event) {
    // F9 closes as it opened, as on the page.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    const quiz::Question* question = CurrentQuestion();
    // Key_1 gives 0 and Key_4 gives 3, matching the button ids; other keys fall outside the range
    // tested below.
    const int digit = event->key() - Qt::Key_1;
    if (question != nullptr && !checked_ && !question->choices.empty() && digit >= 0 &&
        digit < static_cast<int>(question->choices.size()) && !setField_->hasFocus() && !seedField_->hasFocus()) {
        // Only marks the choice, which can still be changed until it is checked.
        choiceGroup_->button(digit)->setChecked(true);
        return;
    }
    // Enter in the set and seed fields belongs to their returnPressed, which starts a typed round.
    // Elsewhere the first press checks and the next one goes on.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && question != nullptr &&
        !setField_->hasFocus() && !seedField_->hasFocus()) {
        checked_ ? Next() : Check();
        return;
    }
    QDialog::keyPressEvent(event);
}

PracticeDialog* OpenPractice(QWidget& parent) {
    auto* dialog = new PracticeDialog(&parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once instead of waiting for the dialog to close, so the dialog lives on
    // the heap and deletes itself. The returned pointer is valid only until then.
    dialog->open();
    return dialog;
}

}  // namespace molvana
