// "Üben": a modal dialog over the window with a round of practice questions
// from the catalogue's facts, one at a time: the prompt, the structures
// drawn as the panes draw them, a field for a typed answer or four choices
// (the digits 1 to 4 choose), "Prüfen" (or Enter) for the verdict with the
// right answer and why, "Weiter" for the next question, and at the end the
// score and the result code. A round is ten questions of every kind over
// the whole catalogue with a seed from the clock, unless a teacher types a
// set ("name,class/klasse:Alkohol") and a seed. The round is kept
// (practice_progress.h): reopened, the dialog goes on where it was left.
// "Klasse" shows the round's questions from the current one on the whole
// screen (class_quiz_view.h). Escape or F9 closes the dialog.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "core/quiz/quiz.h"
#include "core/quiz/result_code.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace molvana {

class PracticeDialog final : public QDialog {
public:
    // The kept round where it was left, or a new one of the default set,
    // seeded from the clock.
    explicit PracticeDialog(QWidget* parent);

    // Starts the round of the set and seed typed in the fields; a set or
    // seed that the core refuses shows its reason and keeps the round.
    void StartTypedRound();
    // A new round, kept from its first question on.
    void StartRound(uint64_t seed, const quiz::QuizSet& set);

    const quiz::Question* CurrentQuestion() const;
    quiz::Score Score() const { return score_; }
    uint64_t Seed() const { return seed_; }

    // The dialog's parts, for the user's hands and for tests.
    QLineEdit* SetField() const { return setField_; }
    QLineEdit* SeedField() const { return seedField_; }
    QPushButton* NewRoundButton() const { return newRound_; }
    QPushButton* ClassButton() const { return classQuiz_; }
    QLabel* SetFault() const { return setFault_; }
    QLabel* Prompt() const { return prompt_; }
    QLabel* Picture() const { return picture_; }
    QLineEdit* AnswerField() const { return answer_; }
    std::vector<QAbstractButton*> ChoiceButtons() const;
    QPushButton* CheckButton() const { return check_; }
    QPushButton* NextButton() const { return next_; }
    QLabel* Verdict() const { return verdict_; }
    QLabel* Why() const { return why_; }
    QLabel* Result() const { return result_; }

    void Check();
    void Next();
    // The round's questions from the current one on the whole screen.
    void OpenClassQuiz();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ContinueKeptRound();
    void BeginRound(uint64_t seed, const quiz::QuizSet& set, quiz::Score score);
    void KeepProgress() const;
    void ShowQuestion();
    void FillChoices(const quiz::Question& question);
    void ShowEnd();

    quiz::QuizSet set_;
    uint64_t seed_ = 0;
    std::vector<quiz::Question> questions_;
    size_t current_ = 0;
    quiz::Score score_;
    bool checked_ = false;

    QLineEdit* setField_;
    QLineEdit* seedField_;
    QPushButton* newRound_;
    QPushButton* classQuiz_;
    QLabel* setFault_;
    QLabel* progress_;
    QLabel* prompt_;
    QLabel* picture_;
    QWidget* choices_;
    QButtonGroup* choiceGroup_;
    QLineEdit* answer_;
    QPushButton* check_;
    QLabel* verdict_;
    QLabel* why_;
    QPushButton* next_;
    QLabel* result_;
};

// The set of a round unless a teacher types one: every kind of question
// over the whole catalogue, ten questions.
quiz::QuizSet EveryKindOfTheWholeCatalogue();

// A push button that Enter does not press: Enter checks and goes on.
QPushButton* PlainButton(const QString& text, QWidget* parent);

// Opens the practice dialog over `parent`, modal, deleted when closed.
PracticeDialog* OpenPractice(QWidget& parent);

}  // namespace molvana
