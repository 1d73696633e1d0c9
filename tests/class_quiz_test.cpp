// The class quiz: "Klasse" in the practice dialog shows the round's
// questions on the whole screen from the dialog's current one; Space,
// Enter, a click and a presenter's clicker (Right, Down, Page Down) show
// the right answer first and then the next question, Page Up, Left and Up
// go back; Escape or F9 return to the dialog as it was, nothing counted;
// on a screen too small for them, four structures shrink together, whole.
// (Its sizes on a projector: presentation_quiz_test.cpp.)
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <string>
#include <vector>

#include "app/class_quiz_view.h"
#include "app/practice_dialog.h"
#include "app/practice_pictures.h"
#include "core/catalogue/catalogue.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

ClassQuizView* ShownQuiz(QWidget& owner) {
    // Deletions put off with deleteLater otherwise wait for the event loop. Carrying them out
    // first keeps the search from meeting a view that is already on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No Q_OBJECT: findChildren would take any widget for one.
    for (QWidget* child : owner.findChildren<QWidget*>()) {
        auto* view = dynamic_cast<ClassQuizView*>(child);
        // A view that still exists but is hidden does not count as shown; with no visible one the
        // result is null.
        if (view != nullptr && view->isVisible()) return view;
    }
    return nullptr;
}

// The pixels of the right answer's green (its frame or its text).
int GreenPixels(QWidget& widget) {
    // grab() draws the widget with its children, so the labels' frames and texts are counted too.
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // White fails on red and blue, black on green. A dark green such as (0, 128, 0)
            // passes, while pixels at the edge of a letter that blend far into white drop out.
            if (qGreen(pixel) > 100 && qRed(pixel) < 60 && qBlue(pixel) < 80) ++count;
        }
    return count;
}

// Holds the main window and at most one practice dialog. A test opens the dialog, then the quiz
// from it; what is still open at the end is closed by the destructor.
class ClassQuizTest : public ::testing::Test {
protected:
    ClassQuizTest() { fixture.ShowAndWait(); }

    // The dialog at the second question of a round that names structures by
    // choices and by typing.
    PracticeDialog& DialogAtSecondQuestion() {
        dialog = OpenPractice(fixture.form());
        // The number and the set fix the round: a test that builds the same questions with
        // quiz::Quiz must pass the same two values.
        dialog->StartRound(9, quiz::ParseSet("name4,name,class"));
        const quiz::Question& first = *dialog->CurrentQuestion();
        // A question without choices is one to be typed. Either way some answer is given, right or
        // wrong, so that Check and then Next lead on to the second question.
        if (first.choices.empty()) dialog->AnswerField()->setText(QStringLiteral("Methan"));
        else QTest::keyClick(dialog, Qt::Key_1);
        dialog->Check();
        dialog->Next();
        return *dialog;
    }

    // Opens the quiz by the button, as a user does, and returns once the window system has put the
    // window on the screen; the tests then read its geometry and focus and send clicks through its
    // window.
    ClassQuizView& OpenFrom(PracticeDialog& practice) {
        QTest::mouseClick(practice.ClassButton(), Qt::LeftButton);
        ClassQuizView* view = ShownQuiz(practice);
        EXPECT_NE(view, nullptr);
        (void)QTest::qWaitForWindowExposed(view);
        return *view;
    }

    // The body runs before the members are destroyed, so the dialog closes while the main window
    // still exists.
    ~ClassQuizTest() override {
        if (dialog != nullptr) dialog->reject();
    }

    WindowFixture fixture;
    // Null while no dialog is open; a test that closes the dialog itself must set it back to null,
    // or the destructor would reject it a second time.
    PracticeDialog* dialog = nullptr;
};

TEST_F(ClassQuizTest, KlasseShowsTheDialogsQuestionOnTheWholeScreen) {
    PracticeDialog& practice = DialogAtSecondQuestion();
    EXPECT_EQ(practice.ClassButton()->text(), QStringLiteral("Klasse"));
    ClassQuizView& view = OpenFrom(practice);
    EXPECT_TRUE(view.isFullScreen());
    EXPECT_EQ(view.geometry(), practice.screen()->geometry());
    // Positions count from 0, so 1 is the second question, where the dialog stands.
    EXPECT_EQ(view.Position(), 1u);
    EXPECT_EQ(view.Prompt()->text().toStdString(), practice.CurrentQuestion()->prompt);
    EXPECT_EQ(view.Choices().size(), practice.CurrentQuestion()->choices.size());
    EXPECT_FALSE(view.Why()->isVisible());
    // Without the focus, real key presses and a clicker's keys would not reach the view.
    EXPECT_TRUE(view.hasFocus());
}

// One way to go forward; the name tells in a failure message which one it was.
struct Way {
    const char* name;
    std::function<void(ClassQuizView&)> press;
};

void Key(ClassQuizView& view, Qt::Key key) { QTest::keyClick(&view, key); }

// A click sent to the window lets Qt find the widget under the point, so a label lying there gets
// it first. Sent to the view directly, it would pass the labels by. The point is in the window's
// coordinates.
void Click(ClassQuizView& view, QPoint at) { QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at); }

TEST_F(ClassQuizTest, EachWayShowsTheAnswerFirstThenTheNextQuestion) {
    const Way ways[] = {
        {"Space", [](ClassQuizView& view) { Key(view, Qt::Key_Space); }},
        {"Enter", [](ClassQuizView& view) { Key(view, Qt::Key_Return); }},
        // Through the window, as the window system delivers a click or a tap.
        {"click", [](ClassQuizView& view) { Click(view, view.rect().center()); }},
        {"click on a choice",
         [](ClassQuizView& view) {
             // The last choice, or the prompt when the question is to be typed and has no choices.
             // Its geometry is relative to its parent, which fits Click only while the labels are
             // direct children of the view.
             QWidget* over = view.Choices().empty() ? static_cast<QWidget*>(view.Prompt()) : view.Choices().back();
             Click(view, over->geometry().center());
         }},
        {"Right", [](ClassQuizView& view) { Key(view, Qt::Key_Right); }},
        {"Down", [](ClassQuizView& view) { Key(view, Qt::Key_Down); }},
        {"Page Down", [](ClassQuizView& view) { Key(view, Qt::Key_PageDown); }},
    };
    PracticeDialog& practice = DialogAtSecondQuestion();
    // The same round as the dialog's, built separately, so the view's texts are checked against
    // the questions themselves.
    const std::vector<quiz::Question> questions = quiz::Quiz(9, quiz::ParseSet("name4,name,class"));
    ClassQuizView& view = OpenFrom(practice);
    // Each way uses up one question, so the seven lead from position 1 to 8, and position + 1
    // stays within the round, whose last position is 9.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const size_t position = view.Position();
        const quiz::Question& question = questions[position];
        // Each way must begin with a hidden answer, or its first press would already go on to the
        // next question.
        ASSERT_FALSE(view.Revealed());
        EXPECT_EQ(GreenPixels(view), 0);
        way.press(view);
        EXPECT_TRUE(view.Revealed());
        EXPECT_EQ(view.Position(), position);
        EXPECT_TRUE(view.Why()->isVisible());
        EXPECT_EQ(view.Why()->text().toStdString(), question.why);
        EXPECT_GT(GreenPixels(view), 0) << "the right answer is not marked";
        // With no choice to mark, the answer stands in a label of its own.
        if (question.choices.empty()) {
            EXPECT_TRUE(view.Answer()->isVisible());
            EXPECT_TRUE(view.Answer()->text().contains(QString::fromStdString(question.answerText)));
        }
        way.press(view);
        EXPECT_EQ(view.Position(), position + 1);
        EXPECT_FALSE(view.Revealed());
        EXPECT_FALSE(view.Why()->isVisible());
        EXPECT_EQ(view.Prompt()->text().toStdString(), questions[position + 1].prompt);
    }
    // The answer at position 8 is not shown yet, so each key goes back one whole question: to 7, 6
    // and 5.
    for (Qt::Key back : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Up}) {
        const size_t position = view.Position();
        Key(view, back);
        EXPECT_EQ(view.Position(), position - 1);
        EXPECT_EQ(view.Prompt()->text().toStdString(), questions[position - 1].prompt);
    }
}

TEST_F(ClassQuizTest, AtTheLastQuestionItStaysAndAtTheFirstBackStays) {
    PracticeDialog& practice = DialogAtSecondQuestion();
    ClassQuizView& view = OpenFrom(practice);
    // Two presses for each of the positions 1 to 8 and one to show the last answer make 17; the
    // other 23 must change nothing.
    for (int i = 0; i < 40; ++i) Key(view, Qt::Key_PageDown);
    EXPECT_EQ(view.Position(), 9u);
    EXPECT_TRUE(view.Revealed());
    // More presses than the way from 9 to 0 needs, so the surplus ones meet the first question.
    for (int i = 0; i < 20; ++i) Key(view, Qt::Key_PageUp);
    EXPECT_EQ(view.Position(), 0u);
}

TEST_F(ClassQuizTest, EscapeAndF9ReturnToTheDialogAsItWasWithNothingCounted) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F9}) {
        SCOPED_TRACE(key);
        // Taken before the dialog opens, to compare with the window after the quiz has closed.
        const QImage window = fixture.PaintBoxPicture();
        PracticeDialog& practice = DialogAtSecondQuestion();
        const std::string prompt = practice.CurrentQuestion()->prompt;
        const quiz::Score score = practice.Score();
        ClassQuizView& view = OpenFrom(practice);
        // Shows, goes on, shows, goes on, shows: the quiz ends at position 3 with its answer
        // visible, while the dialog must still be at its second question.
        for (int i = 0; i < 5; ++i) Key(view, Qt::Key_Space);
        Key(view, key);
        EXPECT_EQ(ShownQuiz(practice), nullptr);
        EXPECT_TRUE(practice.isVisible());
        EXPECT_EQ(practice.CurrentQuestion()->prompt, prompt);
        EXPECT_EQ(practice.Score(), score);
        EXPECT_TRUE(fixture.PaintBoxPicture() == window);
        // Closed here so that the second key starts with a new dialog and an unchanged window.
        practice.reject();
        dialog = nullptr;
    }
}

// Whether nothing is drawn on the image's outermost pixels: the structure
// lies whole within it.
bool WhiteRim(const QImage& picture) {
    // One pixel format for the comparison with plain white. A structure cut off by the image's
    // border would leave ink on one of the four edges checked below.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, 0) != white || image.pixel(x, image.height() - 1) != white) return false;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(0, y) != white || image.pixel(image.width() - 1, y) != white) return false;
    return true;
}

TEST_F(ClassQuizTest, OnASmallScreenTheFourStructuresAreDrawnWholeAtOneScale) {
    dialog = OpenPractice(fixture.form());
    dialog->StartRound(5, quiz::ParseSet("structure"));
    const quiz::Question question = *dialog->CurrentQuestion();
    ClassQuizView& view = OpenFrom(*dialog);
    ASSERT_EQ(view.Choices().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QPixmap shown = view.Choices()[i]->pixmap();
        const QImage natural = StructurePicture(Compounds()[*question.choices[i].row].formula, 1.0);
        // The premise of the test: on a screen with room for the natural size nothing would
        // shrink, and the equal scales would prove nothing.
        EXPECT_LT(shown.width(), natural.width()) << "the screen is large enough for every structure";
        // Shown width by natural width is the scale, and it must match the first structure's.
        // Widths of 300 from 400 and 150 from 200 are both 0.75; the tolerance allows for rounding
        // to whole pixels.
        EXPECT_NEAR(static_cast<double>(shown.width()) / natural.width(),
                    static_cast<double>(view.Choices()[0]->pixmap().width()) /
                        StructurePicture(Compounds()[*question.choices[0].row].formula, 1.0).width(),
                    0.01);
        EXPECT_TRUE(WhiteRim(shown.toImage()));
        // The size in logical pixels is what counts in the layout: at a device pixel ratio of 2, a
        // pixmap 600 pixels wide takes up 300. Laid at the top left of the label's contents, it
        // must fit, or the label would cut it off.
        EXPECT_TRUE(
            view.Choices()[i]->contentsRect().contains(QRect(QPoint(), shown.deviceIndependentSize().toSize())
                                                           .translated(view.Choices()[i]->contentsRect().topLeft())));
    }
}

}  // namespace
}  // namespace molvana::testing
