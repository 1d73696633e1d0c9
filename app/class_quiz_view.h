// The class quiz: the practice round's questions on the whole screen, for
// a projector, as the page's "Klasse" mode shows them. The question large,
// the structures drawn as large as the screen allows, the answers as large
// as the structures; four structures to choose from share one scale. Space,
// Enter, a click or a tap shows the right answer and why, and once shown,
// goes on to the next question; Right, Down and Page Down (what a
// presenter's clicker sends) do the same, Left, Up and Page Up go back a
// question. Nothing is counted. Escape or F9 close the view and return to
// the window it came from (the practice dialog or the Präsentation).
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "core/quiz/quiz.h"

class QLabel;

namespace molvana {

class ClassQuizView final : public QWidget {
public:
    // A full-screen window of `owner`'s, deleted when closed, at the
    // question `first` of `questions`.
    ClassQuizView(QWidget& owner, std::vector<quiz::Question> questions, size_t first);

    // Full screen on the screen that shows the owner, with the keyboard focus.
    void Open();

    const quiz::Question& CurrentQuestion() const { return questions_[current_]; }
    size_t Position() const { return current_; }
    bool Revealed() const { return revealed_; }

    // The right answer first, then the next question.
    void Advance();
    void Back();

    // The view's parts, for tests.
    QLabel* Prompt() const { return prompt_; }
    QLabel* Picture() const { return picture_; }
    const std::vector<QLabel*>& Choices() const { return choices_; }
    QLabel* Answer() const { return answer_; }
    QLabel* Why() const { return why_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowQuestion();
    void Place();
    void PlaceChoices(QRect room, int columns);
    void ReturnToOwner();

    QWidget& owner_;
    std::vector<quiz::Question> questions_;
    size_t current_;
    bool revealed_ = false;
    int choicePixels_ = 0;  // the text choices' size, that each fits its cell

    QLabel* progress_;
    QLabel* prompt_;
    QLabel* picture_;
    std::vector<QLabel*> choices_;
    QLabel* answer_;
    QLabel* why_;
};

// Opens the class quiz over `owner` at question `first` of `questions`
// (which must not be empty).
ClassQuizView* OpenClassQuiz(QWidget& owner, std::vector<quiz::Question> questions, size_t first);

}  // namespace molvana
