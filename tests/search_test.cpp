// The search field: Ctrl+F opens it over the list with the focus, the
// matches narrow as one types, Enter or a click selects as a user's click
// would, Escape changes nothing, F3 goes on to the next match.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "app/search_popup.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Plays a user's keys and clicks into a shown window and checks the search popup, the two lists
// and the focus afterwards. Press sends its key to whichever widget has the focus at that moment,
// so the window must be active first, which the constructor sees to. A test usually focuses a
// list, presses Ctrl+F, types a query and ends with Enter, Escape or F3. Type and MatchNames reach
// the popup through popup() and so need an earlier Ctrl+F or F3. Every test builds its own window,
// so no query or selection carries over.
struct SearchWindow {
    WindowFixture fixture;
    // Must stay below fixture: members are initialised in the order of declaration, and this
    // reference comes from it.
    TForm1& form = fixture.form();

    SearchWindow() {
        fixture.ShowAndWait();
        form.activateWindow();
        // Without an active window there is no focus widget for Press to send keys to. An ASSERT_
        // macro returns from its function and cannot stand in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The popup, made by the first Ctrl+F or F3.
    SearchPopup* popup() const {
        // Looked up by object name on each call. A null is reported but still returned, so call
        // this only after a key has made the popup.
        auto* made = dynamic_cast<SearchPopup*>(form.findChild<QFrame*>("searchPopup"));
        EXPECT_NE(made, nullptr);
        return made;
    }

    void Press(QKeyCombination key) { QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers()); }

    // Sends the letters to the field itself, wherever the focus is, and adds to the text already
    // there; setText on the field replaces it.
    void Type(const QString& text) { QTest::keyClicks(popup()->Field(), text); }

    // The names from column 0, top to bottom. The tests for Enter and F3 rely on this being the
    // order shown.
    QStringList MatchNames() const {
        QStringList names;
        const QTreeWidget* matches = popup()->Matches();
        for (int i = 0; i < matches->topLevelItemCount(); ++i) names << matches->topLevelItem(i)->text(0);
        return names;
    }

    QString Selected(const ListBox& list) const { return list.currentItem() ? list.currentItem()->text() : QString(); }
};

TEST(Search, CtrlFOpensTheFieldOverTheFocusedListWithoutMovingAnything) {
    SearchWindow w;
    // Taken before the popup first opens, so that a layout shifted to make room for it would show
    // in the comparison.
    const QRect upperList = w.form.UpperList()->geometry();
    const QRect lowerList = w.form.LowerList()->geometry();
    struct Case {
        const char* where;
        QWidget* focus;
        ListBox* searched;
    };
    // The notes are not a list, so a search from there must fall to the upper one. Escape must
    // give the focus back to where it came from, the notes included.
    for (const Case& c : {Case{"from the notes", w.form.Notes(), w.form.UpperList()},
                          Case{"from the lower list", w.form.LowerList(), w.form.LowerList()},
                          Case{"from the upper list", w.form.UpperList(), w.form.UpperList()}}) {
        SCOPED_TRACE(c.where);
        c.focus->setFocus();
        w.Press(Qt::CTRL | Qt::Key_F);
        ASSERT_TRUE(w.popup()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w.popup()->Field());
        EXPECT_EQ(w.popup()->SearchedList(), c.searched);
        // A widget's pos() is relative to its parent, so the list's corner is mapped into the
        // form's coordinates before the two are compared.
        EXPECT_EQ(w.popup()->pos(), c.searched->mapTo(&w.form, QPoint(0, 0)));
        EXPECT_EQ(w.form.UpperList()->geometry(), upperList);
        EXPECT_EQ(w.form.LowerList()->geometry(), lowerList);
        w.Press(Qt::Key_Escape);
        EXPECT_FALSE(w.popup()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), c.focus);
    }
}

TEST(Search, MatchesNarrowAsOneTypesAndShowTheirFormulas) {
    SearchWindow w;
    w.Press(Qt::CTRL | Qt::Key_F);
    w.Type("amino");
    const qsizetype broad = w.MatchNames().size();
    // The field now holds "aminophenol", and fewer names may match than for "amino" alone.
    w.Type("phenol");
    EXPECT_LT(w.MatchNames().size(), broad);
    EXPECT_TRUE(w.MatchNames().contains("4-Aminophenol"));
    EXPECT_TRUE(w.MatchNames().contains("p-Aminophenol"));

    w.popup()->Field()->setText("C#C");
    // With no matches the loop below would check nothing and pass.
    ASSERT_FALSE(w.MatchNames().isEmpty());
    for (int i = 0; i < w.popup()->Matches()->topLevelItemCount(); ++i) {
        EXPECT_TRUE(w.popup()->Matches()->topLevelItem(i)->text(1).contains("C#C"));
    }
}

TEST(Search, EnterSelectsTheMatchAsAClickWouldAndRedrawsAtOnce) {
    SearchWindow w;
    w.form.LowerList()->setFocus();
    const QString upperBefore = w.Selected(*w.form.UpperList());
    // Read before the field opens, so opening it, typing seven letters and choosing the match may
    // together show just one new copy.
    const int copies = w.form.DrawingArea()->CopiesShown();
    w.Press(Qt::CTRL | Qt::Key_F);
    w.Type("tyrosin");
    w.Press(Qt::Key_Return);
    EXPECT_FALSE(w.popup()->isVisible());
    EXPECT_EQ(w.Selected(*w.form.LowerList()), "Tyrosin");
    EXPECT_EQ(w.form.DrawingArea()->CopiesShown(), copies + 1);
    EXPECT_EQ(w.Selected(*w.form.UpperList()), upperBefore);
    EXPECT_EQ(QApplication::focusWidget(), w.form.LowerList());
    // The chosen row must be scrolled into view, at least in part.
    EXPECT_TRUE(w.form.LowerList()->viewport()->rect().intersects(
        w.form.LowerList()->visualItemRect(w.form.LowerList()->currentItem())));
}

// Ctrl+F, a query, Enter: the best match is selected, from the window's
// sorted list.
TEST(Search, EnterSelectsTheBestMatch) {
    const std::pair<const char*, const char*> cases[] = {
        {"2-butanol", "2-Butanol"},          // not "1-Amino-2-butanol"
        {"essigsaure", "Essigs\u00e4ure"},  // not "Acetessigs\u00e4uremethylester"
        {"amino", "Aminobenzol"},            // names that begin with it come first
        {"Methylflourid", "Methylfluorid"},  // a former spelling
        {"2-Methylpropan", "Isobutan"},      // another name of its molecule
    };
    for (const auto& [query, best] : cases) {
        // A new window for each query, so that a selection left by one case cannot satisfy the
        // next.
        SearchWindow w;
        w.Press(Qt::CTRL | Qt::Key_F);
        w.Type(QString::fromUtf8(query));
        ASSERT_FALSE(w.MatchNames().isEmpty()) << query;
        EXPECT_EQ(w.MatchNames().front(), QString::fromUtf8(best)) << query;
        w.Press(Qt::Key_Return);
        EXPECT_EQ(w.Selected(*w.form.UpperList()), QString::fromUtf8(best)) << query;
    }
}

TEST(Search, AClickOnAMatchSelectsIt) {
    SearchWindow w;
    w.Press(Qt::CTRL | Qt::Key_F);
    w.popup()->Field()->setText(QString::fromUtf8("Essigs\u00e4ure"));
    QTreeWidget* matches = w.popup()->Matches();
    ASSERT_GE(matches->topLevelItemCount(), 2);
    // The second match, because the first is the one Enter would take. Its text is read again
    // after the popup has closed, which relies on the matches staying in the tree while it is
    // hidden.
    QTreeWidgetItem* second = matches->topLevelItem(1);
    QTest::mouseClick(matches->viewport(), Qt::LeftButton, {}, matches->visualItemRect(second).center());
    EXPECT_FALSE(w.popup()->isVisible());
    EXPECT_EQ(w.Selected(*w.form.UpperList()), second->text(0));
}

TEST(Search, EscapeLeavesEverythingAsItWas) {
    SearchWindow w;
    const QString upper = w.Selected(*w.form.UpperList());
    const QString lower = w.Selected(*w.form.LowerList());
    const QImage picture = w.fixture.PaintBoxPicture();
    w.Press(Qt::CTRL | Qt::Key_F);
    w.Type("COOH");
    // Moving among the matches must not count as choosing one, so the lists and the picture are
    // compared only after this step and Escape.
    w.Press(Qt::Key_Down);
    w.Press(Qt::Key_Escape);
    EXPECT_FALSE(w.popup()->isVisible());
    EXPECT_EQ(w.Selected(*w.form.UpperList()), upper);
    EXPECT_EQ(w.Selected(*w.form.LowerList()), lower);
    EXPECT_EQ(w.fixture.PaintBoxPicture(), picture);
}

// F3 follows the matches as the field shows them, the best first: for
// "2-butanol" that is not the list's order.
TEST(Search, F3GoesOnToTheNextMatchAndStartsOverAtTheBest) {
    for (const char* query : {"Aminophenol", "2-butanol"}) {
        SCOPED_TRACE(query);
        SearchWindow w;
        w.Press(Qt::CTRL | Qt::Key_F);
        w.Type(query);
        const QStringList matches = w.MatchNames();
        // With a single match every F3 would expect the same name, and the loop could not tell
        // whether it moved.
        ASSERT_GE(matches.size(), 2);
        w.Press(Qt::Key_Return);
        EXPECT_EQ(w.Selected(*w.form.UpperList()), matches[0]);
        // Enter has taken match 0, so the loop starts at 1 and runs one step past the last. With
        // three matches the presses expect 1, 2 and then 0 again.
        for (qsizetype i = 1; i <= matches.size(); ++i) {
            w.Press(Qt::Key_F3);
            EXPECT_EQ(w.Selected(*w.form.UpperList()), matches[i % matches.size()]);
        }
        // With a query to go on, F3 must select without opening the field, unlike F3 in a window
        // where nothing was searched.
        EXPECT_FALSE(w.popup()->isVisible());
    }
}

// The field searches what the list holds now: a name added after a search
// is found by the next one.
TEST(Search, ANameAddedToTheListIsFoundByTheNextSearch) {
    SearchWindow w;
    w.form.UpperList()->setFocus();
    w.Press(Qt::CTRL | Qt::Key_F);
    w.Type("Quux");
    // This search must really run before the name is added, or a list of names kept from it could
    // not be caught.
    EXPECT_TRUE(w.MatchNames().isEmpty());
    w.Press(Qt::Key_Escape);
    w.form.UpperList()->Add("Quuxan", 0);
    w.form.UpperList()->setFocus();
    w.Press(Qt::CTRL | Qt::Key_F);
    // Nothing is typed this time: the field must still hold "Quux" from before Escape and search
    // again as it opens.
    EXPECT_EQ(w.MatchNames(), QStringList{"Quuxan"});
}

TEST(Search, F3WithoutAQueryOpensTheField) {
    SearchWindow w;
    // Here F3 is also the key that makes the popup, as no Ctrl+F came before it.
    w.Press(Qt::Key_F3);
    EXPECT_TRUE(w.popup()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.popup()->Field());
}

TEST(Search, TheFieldClosesWhenTheFocusGoesElsewhere) {
    SearchWindow w;
    w.Press(Qt::CTRL | Qt::Key_F);
    w.Type("xyz");
    EXPECT_TRUE(w.MatchNames().isEmpty());
    w.form.LowerList()->setFocus();
    EXPECT_FALSE(w.popup()->isVisible());
    // Closing this way must leave the focus on the list just chosen, whereas Escape returns it to
    // the widget that had it before.
    EXPECT_EQ(QApplication::focusWidget(), w.form.LowerList());
}

}  // namespace
}  // namespace molvana::testing
