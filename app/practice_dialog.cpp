#include "app/practice_dialog.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/practice_pictures.h"
#include "app/window_text.h"
#include "core/catalogue/catalogue.h"
#include "core/error/error.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

constexpr int kPromptPointSize = 16;
// Room for a 1366 x 768 school screen: four structure choices of two rows,
// or a pair of structures above five answers in three rows.
const QSize kDialogSize(940, 700);
const QSize kStructureChoiceIcon(430, 190);
const QSize kQuestionPictureRoom(900, 320);

quiz::QuizSet EveryKindOfTheWholeCatalogue() {
    quiz::QuizSet set;
    for (int kind = 0; kind < quiz::kKindCount; ++kind) set.kinds.push_back(static_cast<quiz::Kind>(kind));
    return set;
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString GermanText(const Error& error) { return Utf8(Message(error.Message(), Language::kGerman, error.Args())); }

QPixmap FittedPixmap(const QImage& image, QSize room) {
    const QImage fitted = image.width() > room.width() || image.height() > room.height()
                              ? image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    return QPixmap::fromImage(fitted);
}

QLabel* WrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* PlainButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PracticeDialog::PracticeDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(WindowText(MessageId::kPracticeTitle));
    setAccessibleName(WindowText(MessageId::kPracticeTitle));
    setModal(true);
    resize(kDialogSize);

    auto* layout = new QVBoxLayout(this);
    auto* setRow = new QHBoxLayout;
    setField_ = new QLineEdit(this);
    setField_->setPlaceholderText(QStringLiteral("name,class/klasse:Alkohol"));
    seedField_ = new QLineEdit(this);
    seedField_->setMaximumWidth(180);
    newRound_ = PlainButton(WindowText(MessageId::kPracticeNewRound), this);
    auto* setLabel = new QLabel(WindowText(MessageId::kPracticeSet), this);
    setLabel->setBuddy(setField_);
    auto* seedLabel = new QLabel(WindowText(MessageId::kPracticeSeed), this);
    seedLabel->setBuddy(seedField_);
    setRow->addWidget(setLabel);
    setRow->addWidget(setField_, 1);
    setRow->addWidget(seedLabel);
    setRow->addWidget(seedField_);
    setRow->addWidget(newRound_);
    layout->addLayout(setRow);
    setFault_ = WrappingLabel(this);
    setFault_->setStyleSheet(QStringLiteral("color: #b00020"));
    setFault_->hide();
    layout->addWidget(setFault_);

    progress_ = new QLabel(this);
    layout->addWidget(progress_);
    prompt_ = WrappingLabel(this);
    prompt_->setFont(MakeFont(QStringLiteral("Verdana"), kPromptPointSize, /*bold=*/true));
    layout->addWidget(prompt_);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture_, 1);
    choices_ = new QWidget(this);
    choiceGroup_ = new QButtonGroup(this);
    choiceGroup_->setExclusive(true);
    layout->addWidget(choices_);
    answer_ = new QLineEdit(this);
    answer_->setAccessibleName(WindowText(MessageId::kPracticeAnswerField));
    answer_->setPlaceholderText(WindowText(MessageId::kPracticeAnswerField));
    layout->addWidget(answer_);

    auto* buttons = new QHBoxLayout;
    check_ = PlainButton(WindowText(MessageId::kPracticeCheck), this);
    next_ = PlainButton(WindowText(MessageId::kPracticeNext), this);
    buttons->addWidget(check_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    verdict_ = WrappingLabel(this);
    QFont verdictFont = verdict_->font();
    verdictFont.setBold(true);
    verdict_->setFont(verdictFont);
    layout->addWidget(verdict_);
    why_ = WrappingLabel(this);
    layout->addWidget(why_);
    result_ = WrappingLabel(this);
    result_->setFont(MakeFont(QStringLiteral("Verdana"), kPromptPointSize, /*bold=*/true));
    layout->addWidget(result_);

    connect(newRound_, &QPushButton::clicked, this, [this] { StartTypedRound(); });
    connect(setField_, &QLineEdit::returnPressed, this, [this] { StartTypedRound(); });
    connect(seedField_, &QLineEdit::returnPressed, this, [this] { StartTypedRound(); });
    connect(check_, &QPushButton::clicked, this, [this] { Check(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });

    StartRound(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch()), EveryKindOfTheWholeCatalogue());
}

void PracticeDialog::StartTypedRound() {
    try {
        const QString setText = setField_->text().trimmed();
        const quiz::QuizSet set = setText.isEmpty() ? EveryKindOfTheWholeCatalogue() : quiz::ParseSet(setText.toStdString());
        const QString seedText = seedField_->text().trimmed();
        uint64_t seed = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
        if (!seedText.isEmpty()) {
            bool ok = false;
            seed = seedText.toULongLong(&ok);
            if (!ok) throw UsageError(MessageId::kQuizSeedOutOfRange, {seedText.toStdString()});
        }
        StartRound(seed, set);
    } catch (const Error& error) {
        setFault_->setText(GermanText(error));
        setFault_->show();
    }
}

void PracticeDialog::StartRound(uint64_t seed, const quiz::QuizSet& set) {
    std::vector<quiz::Question> questions = quiz::Quiz(seed, set);
    set_ = set;
    seed_ = seed;
    questions_ = std::move(questions);
    current_ = 0;
    score_ = {0, 0};
    setFault_->hide();
    setField_->setText(Utf8(quiz::EncodeSet(set)));
    seedField_->setText(QString::number(seed));
    ShowQuestion();
}

const quiz::Question* PracticeDialog::CurrentQuestion() const {
    return current_ < questions_.size() ? &questions_[current_] : nullptr;
}

std::vector<QAbstractButton*> PracticeDialog::ChoiceButtons() const {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : choiceGroup_->buttons()) buttons.push_back(button);
    return buttons;
}

void PracticeDialog::ShowQuestion() {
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
    FillChoices(*question);
    const bool typed = question->choices.empty();
    answer_->clear();
    answer_->setEnabled(true);
    answer_->setVisible(typed);
    choices_->setVisible(!typed);
    check_->show();
    check_->setEnabled(true);
    if (typed) answer_->setFocus();
    else check_->setFocus();
}

void PracticeDialog::FillChoices(const quiz::Question& question) {
    for (QAbstractButton* button : choiceGroup_->buttons()) {
        choiceGroup_->removeButton(button);
        delete button;
    }
    delete choices_->layout();
    const bool structures = question.kind == quiz::Kind::kStructure;
    auto* grid = new QGridLayout(choices_);
    for (size_t i = 0; i < question.choices.size(); ++i) {
        const quiz::Choice& choice = question.choices[i];
        const QString number = QString::number(i + 1);
        auto* button = PlainButton(QString(), choices_);
        button->setCheckable(true);
        if (structures && choice.row) {
            const Compound& compound = Compounds()[*choice.row];
            button->setIcon(FittedPixmap(PanePicture(compound.formula), kStructureChoiceIcon));
            button->setIconSize(kStructureChoiceIcon);
            button->setText(number);
            // The structure's number, never its name: that would give the answer away.
            button->setAccessibleName(WindowText(MessageId::kPracticeStructureChoice, {number}));
        } else {
            button->setText(number + QStringLiteral("   ") + Utf8(choice.text));
            button->setStyleSheet(QStringLiteral("text-align: left; padding: 6px"));
        }
        grid->addWidget(button, static_cast<int>(i / 2), static_cast<int>(i % 2));
        choiceGroup_->addButton(button, static_cast<int>(i));
    }
}

void PracticeDialog::Check() {
    const quiz::Question* question = CurrentQuestion();
    if (question == nullptr || checked_) return;
    bool right = false;
    if (question->choices.empty()) {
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
    answer_->setEnabled(false);
    for (QAbstractButton* button : choiceGroup_->buttons()) button->setEnabled(false);
    if (question->answer >= 0) {
        QAbstractButton* rightButton = choiceGroup_->button(question->answer);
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

void PracticeDialog::ShowEnd() {
    progress_->clear();
    prompt_->setText(WindowText(MessageId::kPracticeScore,
                                {QString::number(score_.right), QString::number(score_.total)}));
    picture_->hide();
    choices_->hide();
    answer_->hide();
    check_->hide();
    result_->setText(WindowText(MessageId::kPracticeResultCode, {Utf8(quiz::ResultCode(seed_, set_, score_))}));
    result_->show();
    newRound_->setFocus();
}

void PracticeDialog::keyPressEvent(QKeyEvent* event) {
    const quiz::Question* question = CurrentQuestion();
    const int digit = event->key() - Qt::Key_1;
    if (question != nullptr && !checked_ && !question->choices.empty() && digit >= 0 &&
        digit < static_cast<int>(question->choices.size()) && !setField_->hasFocus() && !seedField_->hasFocus()) {
        choiceGroup_->button(digit)->setChecked(true);
        return;
    }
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
    dialog->open();
    return dialog;
}

}  // namespace molvana
