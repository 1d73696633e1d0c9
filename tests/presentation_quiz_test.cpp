// The class quiz on a 1920 x 1080 projector: F9 in the Präsentation shows
// the practice round where the dialog left it, and Escape comes back to the
// Präsentation and then to the window as it was; four structures to choose
// from are drawn at one scale, larger than a pane draws them, and the
// answers in letters about as large as the structures' own.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "app/class_quiz_view.h"
#include "app/practice_dialog.h"
#include "app/practice_pictures.h"
#include "app/practice_progress.h"
#include "core/catalogue/catalogue.h"
#include "presentation_fixture.h"

namespace molvana::testing {
namespace {

ClassQuizView* ShownQuiz() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* view = dynamic_cast<ClassQuizView*>(window);
        if (view != nullptr && view->isVisible()) return view;
    }
    return nullptr;
}

TEST(ClassQuizOnTheProjector, F9InThePraesentationShowsTheKeptRoundAndEscapeComesBack) {
    PresentationWindow w;
    const quiz::QuizSet set = quiz::ParseSet("relation,class");
    ASSERT_TRUE(StorePracticeRound({set, 77, 2, 1}));
    w.Select(*w.form.UpperList(), "Ethanol");
    const int upperRow = w.form.UpperList()->ItemIndex();
    const QImage window = w.fixture.PaintBoxPicture();
    ASSERT_NE(w.Open(w.form.UpperList()), nullptr);
    const QImage sheet = w.Shown();

    w.Press(Qt::Key_F9);
    ClassQuizView* quiz = ShownQuiz();
    ASSERT_NE(quiz, nullptr);
    (void)QTest::qWaitForWindowExposed(quiz);
    EXPECT_TRUE(quiz->isFullScreen());
    EXPECT_EQ(quiz->geometry(), kBeamer);
    EXPECT_EQ(quiz->Position(), 2u);
    EXPECT_EQ(quiz->Prompt()->text().toStdString(), quiz::Quiz(77, set)[2].prompt);
    QTest::keyClick(quiz, Qt::Key_Space);
    QTest::keyClick(quiz, Qt::Key_Escape);

    EXPECT_EQ(ShownQuiz(), nullptr);
    ASSERT_NE(w.View(), nullptr);
    EXPECT_TRUE(w.Shown() == sheet);
    w.Press(Qt::Key_Escape);
    EXPECT_EQ(w.View(), nullptr);
    EXPECT_EQ(w.form.UpperList()->ItemIndex(), upperRow);
    EXPECT_TRUE(w.fixture.PaintBoxPicture() == window);
    EXPECT_TRUE(w.fixture.errors.empty());
}

// The scale a structure choice is shown at: its picture's width on the
// screen over its width drawn at scale 1.
double ShownScale(const QLabel& cell, const quiz::Choice& choice) {
    return cell.pixmap().deviceIndependentSize().width() /
           StructurePicture(Compounds()[*choice.row].formula, 1.0).width();
}

TEST(ClassQuizOnTheProjector, FourStructuresAreDrawnAtOneScaleLargerThanInAPane) {
    PresentationWindow w;
    PracticeDialog* dialog = OpenPractice(w.form);
    dialog->StartRound(5, quiz::ParseSet("structure"));
    const quiz::Question question = *dialog->CurrentQuestion();
    dialog->ClassButton()->click();
    ClassQuizView* view = ShownQuiz();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->Choices().size(), 4u);
    std::vector<int> widths;
    const double first = ShownScale(*view->Choices()[0], question.choices[0]);
    EXPECT_GT(first, 1.2);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QLabel& cell = *view->Choices()[i];
        EXPECT_NEAR(ShownScale(cell, question.choices[i]), first, 0.01);
        EXPECT_TRUE(view->rect().contains(cell.geometry()));
        widths.push_back(cell.pixmap().width());
    }
    EXPECT_NE(*std::min_element(widths.begin(), widths.end()), *std::max_element(widths.begin(), widths.end()))
        << "four structures of one size show no scale";
    dialog->reject();
}

TEST(ClassQuizOnTheProjector, TheAnswersAreWrittenAboutAsLargeAsTheStructuresLetters) {
    PresentationWindow w;
    PracticeDialog* dialog = OpenPractice(w.form);
    dialog->StartRound(5, quiz::ParseSet("relation,name4,class"));
    dialog->ClassButton()->click();
    ClassQuizView* view = ShownQuiz();
    ASSERT_NE(view, nullptr);
    for (int question = 0; question < 6; ++question) {
        SCOPED_TRACE(question);
        const QImage picture = view->Picture()->pixmap().toImage();
        const quiz::Question& shown = view->CurrentQuestion();
        // The structures' scale, read from the picture shown against the first structure at scale 1.
        const double scale = static_cast<double>(view->Picture()->pixmap().deviceIndependentSize().width()) /
                             std::max(StructureSize(shown.shown[0]).width(),
                                      shown.shown.size() > 1 ? StructureSize(shown.shown[1]).width() : 0);
        ASSERT_FALSE(picture.isNull());
        // The structures' letters are 13 pixels at scale 1.
        for (QLabel* choice : view->Choices()) {
            EXPECT_GE(choice->font().pixelSize(), std::min(13.0 * scale, view->height() / 25.0));
            EXPECT_TRUE(view->rect().contains(choice->geometry()));
        }
        QTest::keyClick(view, Qt::Key_PageDown);
        QTest::keyClick(view, Qt::Key_PageDown);
    }
    dialog->reject();
}

}  // namespace
}  // namespace molvana::testing
