// The practice dialog's parts and their places.
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/practice_dialog.h"
#include "app/window_text.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

constexpr int kPromptPointSize = 16;
// Fits a 1366 x 768 school screen.
const QSize kDialogSize(940, 700);

QLabel* WrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Lets the user mark and copy the text, such as the result code at the end.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QFont PromptFont() { return MakeFont(QStringLiteral("Verdana"), kPromptPointSize, /*bold=*/true); }

}  // namespace

// Builds the widgets from top to bottom, connects them, and only then loads a round. Each widget
// has the dialog as its parent or ancestor, so the raw pointers need no deleting and stay valid as
// long as the dialog.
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
    // The buddy ties the label to its field, so a screen reader can announce the field by the
    // label's text.
    setLabel->setBuddy(setField_);
    auto* seedLabel = new QLabel(WindowText(MessageId::kPracticeSeed), this);
    seedLabel->setBuddy(seedField_);
    setRow->addWidget(setLabel);
    // The stretch gives the set field the row's spare width, while the seed field stays at 180
    // pixels or less.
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
    prompt_->setFont(PromptFont());
    layout->addWidget(prompt_);
    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    // The only stretched part of the column: the picture takes the spare height and the other
    // parts keep to what they need.
    layout->addWidget(picture_, 1);
    // Left empty here, since FillChoices gives it a new grid of buttons for each question.
    choices_ = new QWidget(this);
    choiceGroup_ = new QButtonGroup(this);
    // At most one choice is checked at a time, so Check can read a single checkedId, which is -1
    // while none is chosen.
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
    // Pushes the class button to the right edge, away from the two used for every question.
    buttons->addStretch(1);
    classQuiz_ = PlainButton(WindowText(MessageId::kPracticeClass), this);
    classQuiz_->setToolTip(WindowText(MessageId::kPracticeClassTip));
    buttons->addWidget(classQuiz_);
    layout->addLayout(buttons);
    verdict_ = WrappingLabel(this);
    QFont verdictFont = verdict_->font();
    verdictFont.setBold(true);
    verdict_->setFont(verdictFont);
    layout->addWidget(verdict_);
    why_ = WrappingLabel(this);
    layout->addWidget(why_);
    result_ = WrappingLabel(this);
    result_->setFont(PromptFont());
    layout->addWidget(result_);

    connect(newRound_, &QPushButton::clicked, this, [this] { StartTypedRound(); });
    // Plain buttons do not react to Enter, so both fields start the round themselves.
    connect(setField_, &QLineEdit::returnPressed, this, [this] { StartTypedRound(); });
    connect(seedField_, &QLineEdit::returnPressed, this, [this] { StartTypedRound(); });
    connect(check_, &QPushButton::clicked, this, [this] { Check(); });
    connect(next_, &QPushButton::clicked, this, [this] { Next(); });
    connect(classQuiz_, &QPushButton::clicked, this, [this] { OpenClassQuiz(); });

    // Must stay last: it shows a question at once and so uses the widgets created above, whose
    // pointers have no value before that.
    ContinueKeptRound();
}

}  // namespace molvana
