// "Üben" in the window: F9 and the menu entry open the practice dialog; a
// round answered with the core's own answers scores full and ends with the
// core's result code; a typed name in any correct spelling counts; a wrong
// answer shows the right one and why; a set the core refuses says why;
// closed, the dialog leaves the window's pixels as they were; reopened, it
// goes on with the round where it was left, even when the settings cannot
// be written; and its four structures to choose from share one scale.
#include "app/practice_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "app/picture_menu.h"
#include "app/practice_pictures.h"
#include "core/catalogue/catalogue.h"
#include "core/error/error.h"
#include "core/quiz/result_code.h"
#include "core/scene/pane.h"
#include "qt/qt_canvas.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

std::string Text(const QLabel* label) { return label->text().toStdString(); }

PracticeDialog* OpenDialog(TForm1& form) {
    for (PracticeDialog* dialog : form.findChildren<PracticeDialog*>())
        if (dialog->isVisible()) return dialog;
    return nullptr;
}

// Answers the current question as a pupil would, with the keys: the text
// typed and Enter, or the choice's digit and Enter.
void Answer(PracticeDialog& dialog, const std::string& typed, int choice) {
    if (dialog.CurrentQuestion()->choices.empty()) {
        // Typed as an input method types it: QTest's keys know no subscripts.
        dialog.AnswerField()->insert(QString::fromStdString(typed));
        QTest::keyClick(dialog.AnswerField(), Qt::Key_Return);
    } else {
        QTest::keyClick(&dialog, static_cast<char>('1' + choice));
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
}

// The catalogue's name of the one compound a question shows.
std::string ShownName(const quiz::Question& question) {
    return FromCp1252(Compounds()[question.rows.at(0)].name).toStdString();
}

// The right answer as a pupil gives it: the catalogue's name of the compound
// shown, the formula as the core writes it, or the right choice.
void AnswerRight(PracticeDialog& dialog) {
    const quiz::Question& question = *dialog.CurrentQuestion();
    Answer(dialog, question.kind == quiz::Kind::kNameTyped ? ShownName(question) : question.answerText,
           question.answer);
}

void GoOn(PracticeDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }

class PracticeDialogTest : public ::testing::Test {
protected:
    PracticeDialogTest() { fixture.ShowAndWait(); }
    WindowFixture fixture;
};

TEST_F(PracticeDialogTest, F9AndTheMenuEntryOpenItEscapeAndF9CloseItLeavingTheWindowAsItWas) {
    TForm1& form = fixture.form();
    const QImage before = fixture.PaintBoxPicture();
    QAction* entry = form.PracticeEntry();
    EXPECT_EQ(entry->text(), QStringLiteral("\u00DCben \u2026"));
    EXPECT_TRUE(form.PictureActions()->Menu()->actions().contains(entry));

    QTest::keyClick(form.UpperList(), Qt::Key_F9);
    PracticeDialog* dialog = OpenDialog(form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("\u00DCben"));
    ASSERT_NE(dialog->CurrentQuestion(), nullptr);
    EXPECT_EQ(Text(dialog->Prompt()), dialog->CurrentQuestion()->prompt);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(OpenDialog(form), nullptr);
    EXPECT_TRUE(fixture.PaintBoxPicture() == before);

    entry->trigger();
    ASSERT_NE(OpenDialog(form), nullptr);
    QTest::keyClick(OpenDialog(form)->AnswerField(), Qt::Key_F9);
    EXPECT_EQ(OpenDialog(form), nullptr);
}

TEST_F(PracticeDialogTest, ARoundAnsweredRightScoresFullAndShowsTheResultCode) {
    PracticeDialog* dialog = OpenPractice(fixture.form());
    dialog->SeedField()->setText(QStringLiteral("20261218"));
    QTest::mouseClick(dialog->NewRoundButton(), Qt::LeftButton);
    ASSERT_EQ(dialog->Seed(), 20261218u);
    const quiz::QuizSet set = quiz::ParseSet("name,name4,structure,class,relation,formula");
    int kindsSeen = 0;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const quiz::Question& question = *dialog->CurrentQuestion();
        kindsSeen |= 1 << static_cast<int>(question.kind);
        EXPECT_EQ(dialog->ChoiceButtons().size(), question.choices.size());
        if (question.shown.size() == 1)
            EXPECT_EQ(dialog->Picture()->accessibleName().toStdString(),
                      PaneCaptionUtf8(question.shown[0], CaptionStyle::kFormulaString));
        AnswerRight(*dialog);
        EXPECT_EQ(Text(dialog->Verdict()), "Richtig.");
        EXPECT_EQ(Text(dialog->Why()), question.why);
        GoOn(*dialog);
    }
    EXPECT_EQ(dialog->CurrentQuestion(), nullptr);
    EXPECT_GT(kindsSeen & (1 << static_cast<int>(quiz::Kind::kStructure)), 0) << "no structure question in the round";
    EXPECT_EQ(dialog->Score(), (quiz::Score{10, 10}));
    EXPECT_EQ(Text(dialog->Prompt()), "10 von 10 richtig");
    EXPECT_EQ(Text(dialog->Result()), "Ergebniscode: " + quiz::ResultCode(20261218, set, {10, 10}));
    dialog->reject();
}

// Moves on to the first question that shows the compound `name`,
// answering the ones before right.
bool SkipTo(PracticeDialog& dialog, const std::string& name) {
    while (dialog.CurrentQuestion() != nullptr && ShownName(*dialog.CurrentQuestion()) != name) {
        AnswerRight(dialog);
        GoOn(dialog);
    }
    return dialog.CurrentQuestion() != nullptr;
}

TEST_F(PracticeDialogTest, AnyCorrectSpellingOfTheNameCounts) {
    PracticeDialog* dialog = OpenPractice(fixture.form());
    dialog->SetField()->setText(QStringLiteral("name/formel:C4H10O/30"));
    dialog->SeedField()->setText(QStringLiteral("7"));
    QTest::keyClick(dialog->SeedField(), Qt::Key_Return);
    ASSERT_TRUE(SkipTo(*dialog, "2-Butanol"));
    Answer(*dialog, "butan-2-ol", -1);
    EXPECT_EQ(Text(dialog->Verdict()), "Richtig.");
    EXPECT_EQ(dialog->Score().right, dialog->Score().total);
    dialog->reject();
}

struct WrongAnswer {
    const char* set;
    const char* typed;  // for a typed kind
    int offset;         // for a choice kind: the choice after the right one
};

TEST_F(PracticeDialogTest, AWrongAnswerShowsTheRightOneAndWhy) {
    const WrongAnswer cases[] = {
        {"name", "Methan", 0}, {"formula", "C99H3", 0}, {"structure", "", 1}, {"relation", "", 2}, {"class", "", 3},
    };
    for (const WrongAnswer& wrong : cases) {
        SCOPED_TRACE(wrong.set);
        PracticeDialog* dialog = OpenPractice(fixture.form());
        dialog->SetField()->setText(QString::fromUtf8(wrong.set));
        dialog->SeedField()->setText(QStringLiteral("3"));
        dialog->StartTypedRound();
        const quiz::Question question = *dialog->CurrentQuestion();
        ASSERT_NE(question.answerText, wrong.typed);
        const int choice = question.answer < 0 ? -1 : (question.answer + wrong.offset) % 4;
        Answer(*dialog, wrong.typed, choice);
        EXPECT_EQ(Text(dialog->Verdict()), "Nicht richtig. Richtig ist: " + question.answerText);
        EXPECT_EQ(Text(dialog->Why()), question.why);
        EXPECT_EQ(dialog->Score(), (quiz::Score{0, 1}));
        EXPECT_TRUE(dialog->NextButton()->isVisible());
        dialog->reject();
    }
}

TEST_F(PracticeDialogTest, ASetTheCoreRefusesShowsItsReasonAndKeepsTheRound) {
    PracticeDialog* dialog = OpenPractice(fixture.form());
    const quiz::Question first = *dialog->CurrentQuestion();
    for (const char* set : {"name,quatsch", "name/klasse:Zucker", "name/formel:C4H10O/0"}) {
        SCOPED_TRACE(set);
        std::string reason;
        try {
            (void)quiz::ParseSet(set);
        } catch (const Error& error) {
            reason = Message(error.Message(), Language::kGerman, error.Args());
        }
        ASSERT_FALSE(reason.empty());
        dialog->SetField()->setText(QString::fromUtf8(set));
        QTest::mouseClick(dialog->NewRoundButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog->SetFault()->isVisible());
        EXPECT_EQ(Text(dialog->SetFault()), reason);
        EXPECT_EQ(dialog->CurrentQuestion()->prompt, first.prompt);
    }
    dialog->SetField()->setText(QStringLiteral("class"));
    dialog->SeedField()->setText(QStringLiteral("-1"));
    dialog->StartTypedRound();
    EXPECT_TRUE(dialog->SetFault()->isVisible());
    dialog->reject();
}

// Answers `count` questions: the first right, the others with the first
// choice or a wrong name.
void AnswerSome(PracticeDialog& dialog, int count) {
    for (int i = 0; i < count; ++i) {
        if (i == 0) AnswerRight(dialog);
        else Answer(dialog, "Methan", (dialog.CurrentQuestion()->answer + 1) % 4);
        GoOn(dialog);
    }
}

struct Keeping {
    const char* name;
    bool settingsWritable;
};

TEST_F(PracticeDialogTest, ReopenedItGoesOnWithTheRoundAndANewRoundStartsOver) {
    // Refused first: a round kept later in a writable file replaces the one
    // the program keeps while the file refuses it.
    for (const Keeping keeping : {Keeping{"settings refused", false}, Keeping{"settings written", true}}) {
        SCOPED_TRACE(keeping.name);
        const TemporarySettings settings;
        if (!keeping.settingsWritable) {
            // A file where the settings' folder would be: nothing can be written below it.
            QFile blocker(settings.Folder() + QStringLiteral("/molvana"));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        const quiz::QuizSet set = quiz::ParseSet("name4,name,class");
        const std::vector<quiz::Question> questions = quiz::Quiz(31, set);
        PracticeDialog* dialog = OpenPractice(fixture.form());
        dialog->StartRound(31, set);
        AnswerSome(*dialog, 3);
        const quiz::Score score = dialog->Score();
        ASSERT_EQ(score.total, 3);
        dialog->reject();

        dialog = OpenPractice(fixture.form());
        EXPECT_EQ(dialog->Seed(), 31u);
        EXPECT_EQ(dialog->SetField()->text(), QStringLiteral("name4,name,class"));
        EXPECT_EQ(dialog->Score(), score);
        ASSERT_NE(dialog->CurrentQuestion(), nullptr);
        EXPECT_EQ(dialog->CurrentQuestion()->prompt, questions[3].prompt);
        AnswerSome(*dialog, 1);
        dialog->reject();
        EXPECT_EQ(OpenPractice(fixture.form())->Score().total, 4);
        OpenDialog(fixture.form())->reject();

        dialog = OpenPractice(fixture.form());
        dialog->SeedField()->setText(QStringLiteral("31"));
        QTest::mouseClick(dialog->NewRoundButton(), Qt::LeftButton);
        EXPECT_EQ(dialog->CurrentQuestion()->prompt, questions[0].prompt);
        dialog->reject();
        dialog = OpenPractice(fixture.form());
        EXPECT_EQ(dialog->Score(), (quiz::Score{0, 0}));
        EXPECT_EQ(dialog->CurrentQuestion()->prompt, questions[0].prompt);
        dialog->reject();
    }
}

TEST_F(PracticeDialogTest, WhatIsKeptButIsNoRoundStartsANewOne) {
    for (const char* kept : {"ueben=quatsch&seed=1, 0, 0", "\"ueben=name&seed=4\", 11, 0",
                             "\"ueben=name&seed=4\", 2, 3", "\"ueben=name&seed=4\", x, 0", "kein Satz"}) {
        SCOPED_TRACE(kept);
        const TemporarySettings settings;
        QDir().mkpath(settings.Folder() + QStringLiteral("/molvana"));
        QFile file(settings.Folder() + QStringLiteral("/molvana/molvana.conf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[practice]\nround=") + kept + "\n");
        file.close();
        PracticeDialog* dialog = OpenPractice(fixture.form());
        ASSERT_NE(dialog->CurrentQuestion(), nullptr);
        EXPECT_EQ(dialog->Score(), (quiz::Score{0, 0}));
        EXPECT_EQ(dialog->SetField()->text(), QStringLiteral("name,name4,structure,class,relation,formula"));
        dialog->reject();
    }
}

// The scale a structure choice is shown at: its icon's width over the width
// of its pane's picture.
double IconScale(QAbstractButton& button, const quiz::Choice& choice) {
    const QSize shown = button.icon().availableSizes().value(0);
    return static_cast<double>(shown.width()) / PanePicture(Compounds()[*choice.row].formula).width();
}

TEST_F(PracticeDialogTest, FourStructuresToChooseFromShareOneScale) {
    PracticeDialog* dialog = OpenPractice(fixture.form());
    dialog->StartRound(1, quiz::ParseSet("structure//20"));
    int shrunk = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const quiz::Question& question = *dialog->CurrentQuestion();
        const std::vector<QAbstractButton*> buttons = dialog->ChoiceButtons();
        ASSERT_EQ(buttons.size(), 4u);
        const double first = IconScale(*buttons[0], question.choices[0]);
        for (size_t choice = 1; choice < 4; ++choice)
            EXPECT_NEAR(IconScale(*buttons[choice], question.choices[choice]), first, 0.01);
        if (first < 0.99) ++shrunk;
        AnswerRight(*dialog);
        GoOn(*dialog);
    }
    EXPECT_GT(shrunk, 0) << "no question of the round needs its structures made smaller";
    dialog->reject();
}

}  // namespace
}  // namespace molvana::testing
