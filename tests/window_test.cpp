// The main window's settings, start-up, tab order and error display.
#include <QCollator>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "qt/fonts.h"
#include "qt/qt_canvas.h"
#include "app/star_icon.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Checks the main window from outside, through the widgets it exposes: flags, geometry, colours,
// list contents, focus order and error reports. Most tests build their own WindowFixture, which
// collects errors in a vector instead of opening message boxes. What a test may expect depends on
// whether ShowAndWait has run: the two visible lists are empty and the hidden catalogue has no
// rows until then. Tests of ListBox alone use a bare parent widget and no main window. List items
// are CP1252 strings, while the rows Qt shows are Unicode, so the tests compare each in its own
// encoding.
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(240, 240, 240);

// The colour is looked up under the role the widget paints its background with, so the check does
// not depend on which palette role carries it.
QColor Background(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

TEST(Window, IsAFixedWindowWithTitleAndStarIcon) {
    WindowFixture fixture;
    TForm1& form = fixture.form();
    EXPECT_EQ(form.windowTitle(), "Molvana");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Molvana");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), QSize(927, 692));
    EXPECT_EQ(form.maximumSize(), QSize(927, 692));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    const QImage icon = StarIconImage();
    EXPECT_EQ(icon.size(), QSize(64, 64));
    // Near the middle the star must be yellow to orange, that is strong red, some green and hardly
    // any blue; the bottom left corner checked below must be fully transparent.
    const QColor centre = icon.pixelColor(32, 34);
    EXPECT_GT(centre.red(), 200);
    EXPECT_GT(centre.green(), 100);
    EXPECT_LT(centre.blue(), 60);
    EXPECT_EQ(icon.pixelColor(2, 62).alpha(), 0);
}

TEST(Window, IsCentredOnTheScreenWhenFirstShown) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& form = fixture.form();
    const QRect available = form.screen()->availableGeometry();
    // The offscreen screen is narrower than the window, which the platform
    // keeps partly in view; the height fits, so the vertical centring shows.
    ASSERT_GE(available.height(), form.frameGeometry().height());
    // Only the vertical centre is compared, with 4 pixels of tolerance. The frame geometry
    // includes the title bar, where the platform draws one.
    EXPECT_NEAR(form.frameGeometry().center().y(), available.center().y(), 4);
}

TEST(Window, ControlsSitInTheirParentsWithTheirGeometry) {
    WindowFixture fixture;
    TForm1& f = fixture.form();
    // One expected control: its geometry is relative to the given parent, not to the window. The
    // list panel and the drawing area share the inner panel's width, 217 + 710 = 927.
    struct Placement {
        const char* name;
        QWidget* control;
        QWidget* parent;
        QRect geometry;
    };
    const Placement placements[] = {
        {"Panel2", f.OuterPanel(), &f, {0, 0, 927, 692}},          {"Panel3", f.MiddlePanel(), f.OuterPanel(), {0, 0, 927, 692}},
        {"Panel4", f.InnerPanel(), f.MiddlePanel(), {0, 0, 927, 692}},     {"PaintBox1", f.DrawingArea(), f.InnerPanel(), {217, 0, 710, 692}},
        {"Panel1", f.ListPanel(), f.InnerPanel(), {0, 0, 217, 692}},     {"Listbox3", f.UpperList(), f.ListPanel(), {8, 40, 201, 182}},
        {"Memo1", f.Notes(), f.ListPanel(), {16, 472, 185, 161}},    {"ListBox1", f.CatalogueList(), f.ListPanel(), {72, 600, 121, 97}},
        {"ListBox2", f.LowerList(), f.ListPanel(), {8, 272, 201, 182}},
    };
    for (const Placement& p : placements) {
        // The loop runs the same checks for every control, so the trace is what names the control
        // in a failure message.
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.control->parentWidget(), p.parent);
        EXPECT_EQ(p.control->geometry(), p.geometry);
    }
    // The captions keep their place and height; their width fits the text.
    for (QLabel* label : {f.UpperHeading(), f.LowerHeading()}) {
        EXPECT_EQ(label->parentWidget(), f.ListPanel());
        EXPECT_EQ(label->height(), 14);
        EXPECT_GE(label->width(), 150);
        // The size hint is the room the label asks for its text in the current font, so a caption
        // at least that wide is not cut off, whichever font is installed.
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_EQ(f.UpperHeading()->pos(), QPoint(16, 16));
    EXPECT_EQ(f.LowerHeading()->pos(), QPoint(16, 248));
}

TEST(Window, ColoursFontsAndTexts) {
    WindowFixture fixture;
    TForm1& f = fixture.form();
    for (QWidget* white : {f.OuterPanel(), f.MiddlePanel(), f.InnerPanel()}) EXPECT_EQ(Background(white), kWhite);
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from different widget classes.
    for (QWidget* grey : {f.ListPanel(), static_cast<QWidget*>(f.UpperList()), static_cast<QWidget*>(f.LowerList()),
                          static_cast<QWidget*>(f.Notes())}) {
        EXPECT_EQ(Background(grey), kLightGrey);
    }

    // The expected family comes from the same lookup for every control, not from the literal name,
    // as Verdana may not be installed.
    const QString verdana = InstalledFamilyOr("Verdana");
    for (QWidget* control : {static_cast<QWidget*>(f.UpperList()), static_cast<QWidget*>(f.LowerList()),
                             static_cast<QWidget*>(f.Notes())}) {
        EXPECT_EQ(control->font().family(), verdana);
        EXPECT_EQ(control->font().pixelSize(), 12);
        EXPECT_FALSE(control->font().bold());
    }
    for (QLabel* label : {f.UpperHeading(), f.LowerHeading()}) {
        EXPECT_EQ(label->text(), "Chemische Verbindung");
        EXPECT_EQ(label->font().family(), verdana);
        EXPECT_EQ(label->font().pixelSize(), 12);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }

    EXPECT_TRUE(f.Notes()->isReadOnly());
    EXPECT_EQ(f.Notes()->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(f.Notes()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(f.Notes()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.Notes()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The notes as the window states them, trailing blanks and all.
    const QStringList expected = {
        "Mehrfachbindungen werden ", "durch mehrere Striche ",        "gekennzeichnet. ",
        "Benzolringe werden nicht ", "mit den C- und H-Atomen ",      "beschriftet. Die nicht an der ",
        "Bindung beteiligten ",      "Sauerstoffekelektronen ",       "werden besonders ",
        "ausgewiesen.",
    };
    // Soft wraps do not appear in toPlainText, only real line ends do, so the ten entries hold
    // whatever width the memo wraps at.
    EXPECT_EQ(f.Notes()->toPlainText().split('\n'), expected);
}

TEST(Window, ListsShowThirteenWholeRowsAndTheCatalogueStaysHidden) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    for (ListBox* list : {f.UpperList(), f.LowerList()}) {
        EXPECT_TRUE(list->Sorted());
        EXPECT_EQ(list->ItemHeight(), 14);
        // Asking for the first row needs a filled list, which is why the window is shown before
        // this loop.
        EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 14);
        // Thirteen rows of 14 pixels make 182, the full height of both lists in the placement
        // test, so no row is cut at the lower edge.
        EXPECT_EQ(list->viewport()->height(), 13 * 14);
        EXPECT_EQ(list->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    }
    EXPECT_FALSE(f.CatalogueList()->isVisible());
    // The catalogue holds a formula line followed by its name line, as in "CH4", "Methan". Sorting
    // would tear these pairs apart, so this list must keep its order.
    EXPECT_FALSE(f.CatalogueList()->Sorted());
    EXPECT_EQ(f.CatalogueList()->Items(), CatalogueListItems());
}

TEST(Window, FormShowFillsBothListsSortedAndSelectsTheFirstEntries) {
    WindowFixture fixture;
    TForm1& f = fixture.form();
    // The lists are filled by showing the form, not by constructing it.
    EXPECT_EQ(f.UpperList()->Count(), 0);
    fixture.ShowAndWait();
    EXPECT_TRUE(fixture.errors.empty());

    ASSERT_EQ(static_cast<size_t>(f.UpperList()->Count()), Compounds().size());
    EXPECT_EQ(f.LowerList()->Items(), f.UpperList()->Items());
    const std::vector<std::string>& names = f.UpperList()->Items();
    // A set drops duplicates, so equal sizes mean that no name occurs twice in the list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), Compounds().size());

    QCollator german(QLocale(QLocale::German, QLocale::Germany));
    german.setCaseSensitivity(Qt::CaseInsensitive);
    for (int i = 1; i < f.UpperList()->Count(); ++i) {
        // Neighbours may compare equal, since case does not count; a strict comparison would
        // reject names that differ only in case.
        EXPECT_LE(german.compare(f.UpperList()->item(i - 1)->text(), f.UpperList()->item(i)->text()), 0) << i;
    }
    EXPECT_EQ(f.UpperList()->ItemIndex(), 0);
    // The lower list starts on its second entry, so the two lists, which hold the same items, open
    // with different compounds.
    EXPECT_EQ(f.LowerList()->ItemIndex(), 1);
}

// A German reader's order: letter case does not count, "ä" sorts beside "a",
// and digits come before letters.
TEST(Window, SortedListsUseGermanCollation) {
    // The parent is declared before the list so that it is destroyed after it. The other way
    // round, the parent would delete a child that lives on the stack.
    QWidget parent;
    ListBox list(&parent);
    list.SetSorted(true);
    for (const char* name : {"Zimt", "\xc4pfel", "butan", "Benzol", "2-Butanol", "Bar", "B\xe4r", "Ethan"}) {
        list.Add(name);
    }
    std::vector<QString> shown;
    for (int i = 0; i < list.count(); ++i) shown.push_back(list.item(i)->text());
    // "Äpfel" comes before "Bar" because the umlaut counts as an "a" at first; "Bar" comes before
    // "Bär" because the umlaut decides only between names otherwise alike.
    const std::vector<QString> expected = {"2-Butanol", "\u00c4pfel", "Bar", "B\u00e4r", "Benzol", "butan", "Ethan", "Zimt"};
    EXPECT_EQ(shown, expected);
    // Item gives back the CP1252 bytes that were added, although the row shows Unicode text.
    EXPECT_EQ(list.Item(1), "\xc4pfel");
}

// Many items added in one step, to one list or to two at once, land where
// adding them one by one puts them: names that sort alike ("butan",
// "Butan") keep the order they came in, behind those the list already held,
// and every name keeps its tag.
TEST(Window, AddingManyItemsAtOnceGivesTheListThatAddingThemOneByOneGives) {
    // Added items carry the tags 0 to 7 and items already held carry 100 and up, so a tag tells
    // where an item came from. Sorted into the list that holds two, the rule above gives the tags
    // 5, 7, 6, 100, 1, 3, 4, 101, 2, 0.
    const std::vector<ListBox::TaggedItem> added = {{"Zimt", 0},  {"butan", 1}, {"Ethan", 2}, {"Butan", 3},
                                                    {"BUTAN", 4}, {"2-Butanol", 5}, {"B\xe4r", 6}, {"Bar", 7}};
    const std::vector<ListBox::TaggedItem> before[] = {{}, {{"Butan", 100}, {"ethan", 101}}};
    // Everything about a list that must agree: its stored strings, the tag at each index and the
    // row texts on display. Comparing all three catches a tag or row that has drifted away from
    // its item.
    struct Shown {
        std::vector<std::string> items;
        std::vector<std::optional<size_t>> tags;
        std::vector<QString> rows;
        bool operator==(const Shown&) const = default;
    };
    // Tags are read by the list's own Count(), rows by Qt's count(), so a missing or surplus row
    // shows up as a difference between two results.
    const auto shown = [](const ListBox& list) {
        Shown result{list.Items(), {}, {}};
        for (int i = 0; i < list.Count(); ++i) result.tags.push_back(list.Tag(i));
        for (int i = 0; i < list.count(); ++i) result.rows.push_back(list.item(i)->text());
        return result;
    };
    for (const bool sorted : {true, false}) {
        // With the sorted flag this makes four runs: sorted and unsorted, each starting empty and
        // starting with two items.
        for (const std::vector<ListBox::TaggedItem>& held : before) {
            SCOPED_TRACE(::testing::Message() << "sorted " << sorted << ", holding " << held.size());
            QWidget parent;
            ListBox oneByOne(&parent);
            ListBox atOnce(&parent);
            ListBox untagged(&parent);
            ListBox firstOfTwo(&parent);
            ListBox secondOfTwo(&parent);
            for (ListBox* list : {&oneByOne, &atOnce, &untagged, &firstOfTwo, &secondOfTwo}) {
                list->SetSorted(sorted);
                for (const ListBox::TaggedItem& item : held) list->Add(item.item, item.tag);
            }
            std::vector<std::string> names;
            for (const ListBox::TaggedItem& item : added) {
                oneByOne.Add(item.item, item.tag);
                names.push_back(item.item);
            }
            // Three bulk routes are held against oneByOne: tagged items into one list, plain names
            // into one list, and tagged items into two lists in a single call.
            atOnce.AddAll(added);
            untagged.AddAll(names);
            ListBox::AddAllTo({&firstOfTwo, &secondOfTwo}, added);

            const Shown expected = shown(oneByOne);
            // Guards the comparisons below, which would also succeed if all lists had stayed
            // empty; 8 or 10 items are due.
            EXPECT_EQ(expected.items.size(), held.size() + added.size());
            EXPECT_TRUE(shown(atOnce) == expected);
            EXPECT_TRUE(shown(firstOfTwo) == expected);
            EXPECT_TRUE(shown(secondOfTwo) == expected);
            const Shown withoutTags = shown(untagged);
            EXPECT_EQ(withoutTags.items, expected.items);
            EXPECT_EQ(withoutTags.rows, expected.rows);
            for (size_t i = 0; i < withoutTags.tags.size(); ++i) {
                // An empty optional compares less than any number, so an item without a tag does
                // not count as held. Held items keep their tag in the untagged list too, while
                // those added as plain names must have none.
                const bool held = expected.tags[i] >= size_t{100};
                EXPECT_EQ(withoutTags.tags[i], held ? expected.tags[i] : std::nullopt) << i;
            }
        }
    }
}

// The hidden catalogue's rows are made after the first paint, not before,
// and a list whose rows wait shows them all once it is shown.
TEST(Window, TheHiddenCatalogueGetsItsRowsAfterTheFirstPaintAndNoneIsLost) {
    const auto rows = [](const ListBox& list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list.count(); ++i) texts.push_back(list.item(i)->text().toStdString());
        return texts;
    };
    // Converts the expected CP1252 items to UTF-8, the form in which the rows are read above.
    const auto utf8 = [](const std::vector<std::string>& items) {
        std::vector<std::string> texts;
        for (const std::string& item : items) texts.push_back(FromCp1252(item).toStdString());
        return texts;
    };
    WindowFixture fixture;
    TForm1& f = fixture.form();
    // The items are complete as soon as the window exists; only the rows Qt draws are still
    // missing.
    EXPECT_EQ(f.CatalogueList()->Items(), CatalogueListItems());
    EXPECT_EQ(f.CatalogueList()->count(), 0);
    fixture.ShowAndWait();
    ASSERT_GE(f.DrawingArea()->CopiesShown(), 1);
    EXPECT_EQ(rows(*f.CatalogueList()), utf8(CatalogueListItems()));

    QWidget parent;
    ListBox waiting(&parent);
    // Deferring has to come before the additions. After it, both AddAll and Add store their items
    // without making rows, hence the count of 0 below.
    waiting.DeferRows();
    waiting.AddAll(std::vector<std::string>{"CH4", "Methan"});
    waiting.Add("Ethan\xe4");
    EXPECT_EQ(waiting.count(), 0);
    // Showing the parent shows the child list with it, and that must create the waiting rows, in
    // the order of the additions.
    parent.show();
    EXPECT_EQ(rows(waiting), utf8({"CH4", "Methan", "Ethan\xe4"}));
}

TEST(Window, TabMovesBetweenUpperListNotesAndLowerList) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    f.activateWindow();
    // Without an active window there may be no focus widget, and the key presses below would have
    // no receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.UpperList()->setFocus();
    // Three presses go once round; the fourth shows that the cycle starts again and does not end
    // at the upper list.
    const std::vector<QWidget*> expected = {f.Notes(), f.LowerList(), f.UpperList(), f.Notes()};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << QApplication::focusWidget()->metaObject()->className();
    }
}

TEST(Window, ErrorDisplayAddsAFullStopOnlyWhenMissing) {
    // The literal is split after \xbc because the "b" that follows is a hexadecimal digit and
    // would be read as part of the escape.
    EXPECT_EQ(ErrorDisplayText("Listenindex \xc3\xbc" "berschreitet das Maximum (-1)"),
              "Listenindex \xc3\xbc" "berschreitet das Maximum (-1).");
    EXPECT_EQ(ErrorDisplayText("Schon fertig."), "Schon fertig.");
}

// The default display: a critical message box titled with the application
// title, opened from the message loop after the failing event.
TEST(Window, DefaultErrorDisplayIsACriticalMessageBox) {
    ShowErrorBox("Molvana", "Listenindex \xc3\xbc" "berschreitet das Maximum (-1).");
    // Only compared with null after the wait, never followed, since the box may be gone by then.
    QMessageBox* shown = nullptr;
    // The check runs from the event loop while qWait below is processing events, when the box can
    // be on screen. It writes to the local pointer by reference, so the wait has to end before
    // this test returns.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
                shown = box;
                EXPECT_EQ(box->windowTitle(), "Molvana");
                EXPECT_EQ(box->text(), QString::fromUtf8("Listenindex \xc3\xbc" "berschreitet das Maximum (-1)."));
                EXPECT_EQ(box->icon(), QMessageBox::Critical);
                // Closes the box, so that it does not stay open into the following tests.
                box->accept();
            }
        }
    });
    QTest::qWait(50);
    // If no box was found, none of the expectations in the timer ran; this one makes the test fail
    // in that case.
    EXPECT_NE(shown, nullptr);
}

// A catalogue whose last pair lacks its name: FormShow stops at the missing
// line with the list's index error, the window still appears, and the paint
// of a list without a selection reports index -1 and leaves the area white.
TEST(Window, ACatalogueWithAnOddLineCountIsReportedAndTheWindowStillShows) {
    // Indices 0 and 1 form the pair for methane. Index 2 is a formula, and its name would be at
    // index 3, the number in the first error expected below.
    WindowFixture fixture({"CH4", "Methan", "CH3-CH3"});
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    EXPECT_TRUE(f.isVisible());
    // Checked with ASSERT because the next lines index the vector. More than two errors are
    // allowed, as every further paint without a selection can report again.
    ASSERT_GE(fixture.errors.size(), 2u);
    EXPECT_EQ(fixture.errors[0], (ShownError{"Molvana", "Listenindex \xc3\xbc" "berschreitet das Maximum (3)."}));
    EXPECT_EQ(fixture.errors[1], (ShownError{"Molvana", "Listenindex \xc3\xbc" "berschreitet das Maximum (-1)."}));
    // The compound without a name adds nothing, while the complete pair read before it stays in
    // the list.
    EXPECT_EQ(f.UpperList()->Items(), std::vector<std::string>{"Methan"});
    EXPECT_EQ(f.UpperList()->ItemIndex(), -1);

    // Taken after the error checks, because grabbing the area runs its paint handler once more.
    const QImage picture = fixture.PaintBoxPicture();
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(400, 400), QColor(Qt::white));
}

}  // namespace
}  // namespace molvana::testing
