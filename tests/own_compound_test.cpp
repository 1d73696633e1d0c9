// "Eigene Verbindung": a name or a formula string typed over a list is drawn
// in that list's pane as a chosen row is drawn; a fault shows under the
// field with its position and changes nothing else; Escape, or a choice in
// the list, gives the pane back to the list.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include "app/fact_sheet.h"
#include "app/own_compound_field.h"
#include "app/picture_menu.h"
#include "core/catalogue/catalogue.h"
#include "core/scene/scene.h"
#include "core/text/cp1252.h"
#include "qt/qt_canvas.h"
#include "tools/inputs.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Drives the real window by key strokes and compares its drawing area with a picture drawn
// directly by DrawDrawingArea. A test opens a field, types and presses Enter through this helper,
// then reads the shown pair, the list's selection, the fault label and the picture. Keys go to
// whichever widget has the focus, so the window must be active first, and each step depends on
// where the last one left the focus. `form` refers into `fixture`, which must therefore be
// declared before it.
struct OwnCompoundWindow {
    WindowFixture fixture;
    TForm1& form = fixture.form();

    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return from the function and
    // can't be used in a constructor.
    OwnCompoundWindow() {
        fixture.ShowAndWait();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    OwnCompoundField* FieldOver(const ListBox& list) { return form.OwnCompoundFields()->FieldOver(list); }

    // Looks up the focus widget anew for each key, so a shortcut can be sent from inside a list or
    // from inside an open field.
    void Press(QKeyCombination key) { QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers()); }

    // Opens the field by its key, types `utf8` and presses Enter.
    void Enter(QKeyCombination key, const char* utf8) {
        Press(key);
        QLineEdit* field = QApplication::focusWidget() == nullptr
                               ? nullptr
                               : qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Stops here if the key didn't move the focus to a line edit. This leaves only Enter; the
        // calling test continues.
        ASSERT_NE(field, nullptr);
        // A reopened field can still hold its earlier text, which would otherwise mix with the new
        // one.
        field->clear();
        // Typed key by key; what no key of Qt's test keyboard gives, pasted.
        const QString text = QString::fromUtf8(utf8);
        // A single character from 0x80 up sends the whole text through insert(), not just that
        // character.
        bool ascii = true;
        for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(field, text);
        } else {
            field->insert(text);
        }
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The drawing area as the window would draw the pair, with or without
    // the Steckbrief.
    QImage Expected(const ShownPair& pair) {
        // Reads the fact sheet switch at the time of the call, so call this in the same switch
        // state as the picture it is compared with.
        Bitmap bitmap(kDrawingAreaWidth, kDrawingAreaHeight);
        DrawDrawingArea(bitmap.Canvas(), pair.upper.formula, pair.lower.formula, kDrawingAreaWidth, kDrawingAreaHeight,
                        form.FactSheetSwitch()->Shown(), pair.upper.name, pair.lower.name);
        // QImage's == also compares the pixel format, so equal pixels in another format would
        // count as different.
        return bitmap.Image().convertToFormat(QImage::Format_RGB32);
    }
};

// The sources hold UTF-8 while the catalogue is searched in CP1252, hence the conversion. A
// missing row fails the test and gives an empty Compound, so building a table of cases never
// dereferences null.
Compound CatalogueRow(const char* utf8Name) {
    const Compound* row = FindCompound(Utf8ToCp1252(utf8Name).value());
    EXPECT_NE(row, nullptr) << utf8Name;
    return row != nullptr ? *row : Compound{};
}

struct Drawn {
    const char* typed;
    Compound expected;  // the compound the pane shows
};

TEST(OwnCompound, EnterDrawsANameOrAFormulaInThePaneAsAChosenRowIsDrawn) {
    OwnCompoundWindow w;
    w.form.FactSheetSwitch()->SetShown(true);
    // Covers other names for catalogue rows, blanks around a name, a name resolved by
    // CompoundOfName, and formulas, which serve as their own name. In the last case the typed #
    // becomes byte F0 in the formula but stays # in the name. That literal is split in two because
    // the C after \xF0 is a hex digit and would be read as part of the escape.
    const Drawn cases[] = {
        {"Ethan-1,2-diol", CatalogueRow("1,2-Ethandiol")},
        {"  2-Methylpropan ", CatalogueRow("Isobutan")},
        {"3-Methylhexan", CompoundOfName("3-Methylhexan")},
        {"CH3-CH(OH)-CH2-CH2-CH3", {"CH3-CH(OH)-CH2-CH2-CH3", "CH3-CH(OH)-CH2-CH2-CH3"}},
        {"CH#C-CH2-CH2-CH3", {"CH\xF0" "C-CH2-CH2-CH3", "CH#C-CH2-CH2-CH3"}},
    };
    for (const bool upper : {true, false}) {
        ListBox& list = upper ? *w.form.UpperList() : *w.form.LowerList();
        const QKeyCombination key = upper ? (Qt::CTRL | Qt::Key_E) : (Qt::CTRL | Qt::SHIFT | Qt::Key_E);
        // The field stays open from case to case, so from the second one on a compound replaces
        // another typed one, and the key is pressed from inside the field.
        for (const Drawn& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (upper ? " above" : " below"));
            const ShownPair before = w.form.ShownCompounds();
            const int selected = list.ItemIndex();
            w.Enter(key, c.typed);
            const ShownPair after = w.form.ShownCompounds();
            const Compound& drawn = upper ? after.upper : after.lower;
            const Compound& other = upper ? after.lower : after.upper;
            EXPECT_EQ(drawn.formula, c.expected.formula);
            EXPECT_EQ(drawn.name, c.expected.name);
            EXPECT_EQ(other.formula, (upper ? before.lower : before.upper).formula);
            // The list keeps its selection while its pane shows something else; that row is what
            // the pane returns to later.
            EXPECT_EQ(list.ItemIndex(), selected);
            EXPECT_TRUE(w.FieldOver(list)->isVisible());
            // isHidden() asks for the label's own state. A test for not being visible would also
            // pass if the whole field were closed.
            EXPECT_TRUE(w.FieldOver(list)->FaultLabel()->isHidden());
            EXPECT_TRUE(w.fixture.PaintBoxPicture() == w.Expected(after));
        }
        // Gives the upper pane back to its list before the round for the lower one.
        w.Press(Qt::Key_Escape);
    }
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(OwnCompound, TheFieldLiesOverItsListAndTheMenuOpensItToo) {
    OwnCompoundWindow w;
    const QImage closed = w.fixture.PaintBoxPicture();
    for (ListBox* list : {w.form.UpperList(), w.form.LowerList()}) {
        QAction* entry = list == w.form.UpperList() ? w.form.OwnCompoundFields()->UpperAction()
                                                    : w.form.OwnCompoundFields()->LowerAction();
        EXPECT_TRUE(w.form.PictureActions()->Menu()->actions().contains(entry));
        // Triggers the action without opening the menu, whose own event loop would hold up the
        // test.
        entry->trigger();
        OwnCompoundField* field = w.FieldOver(*list);
        ASSERT_TRUE(field->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), field->Field());
        // mapTo gives the list's corner in the form's coordinates, while geometry() counts from
        // the field's parent, so the two agree only if that parent has the form's origin.
        EXPECT_EQ(field->geometry().topLeft(), list->mapTo(&w.form, QPoint(0, 0)));
        EXPECT_EQ(field->width(), list->width());
        EXPECT_LT(field->height(), list->height());
        EXPECT_EQ(field->Field()->accessibleName(),
                  list == w.form.UpperList() ? QStringLiteral("Eigene Verbindung, obere Formel")
                                             : QStringLiteral("Eigene Verbindung, untere Formel"));
        w.Press(Qt::Key_Escape);
        EXPECT_FALSE(field->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
    // Both fields were opened and closed without entering anything, so not a pixel may differ.
    EXPECT_TRUE(w.fixture.PaintBoxPicture() == closed);

    // The keys open either field from inside a field too (the screen test
    // checks this under the X11 key scheme, where a line edit wants Ctrl+E).
    w.Press(Qt::CTRL | Qt::Key_E);
    // Enter is deliberately not pressed: the text has to survive the move to the other field and
    // back.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ethanol"));
    w.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    EXPECT_EQ(QApplication::focusWidget(), w.FieldOver(*w.form.LowerList())->Field());
    w.Press(Qt::CTRL | Qt::Key_E);
    QLineEdit* upperField = w.FieldOver(*w.form.UpperList())->Field();
    EXPECT_EQ(QApplication::focusWidget(), upperField);
    // Coming back selects the whole text, so the next key typed replaces it.
    EXPECT_EQ(upperField->selectedText(), QStringLiteral("Ethanol"));
}

// Positions and lengths count UTF-16 units, as QLineEdit does, not bytes of the UTF-8 literal.
struct Fault {
    const char* typed;
    const char* says;  // part of the message, UTF-8
    int position;      // where the field selects the part named, from 1; 0 for none
    int length;
};

TEST(OwnCompound, AFaultShowsUnderTheFieldWithItsPositionAndChangesNothingElse) {
    OwnCompoundWindow w;
    // In "Butan-5-ol" the 5 is the seventh character, after five letters and a hyphen. In
    // "CH3-CQ-CH3" the part named is CQ, two characters from the fifth on. Position 0 marks faults
    // of the whole input, for which the selection isn't checked.
    const Fault faults[] = {
        {"Butan-5-ol", "\u201e5\u201c an Stelle 7", 7, 1},
        {"CH3-CQ-CH3", "Die Formel ist nicht lesbar", 5, 2},
        {"CH3-CH2=CH3", "Die Formel ergibt kein Molek\u00fcl", 0, 0},
        {"Ethan\u2192ol", "\u201e\u2192\u201c an Stelle 6 kommt in keinem Namen", 6, 1},
        {"Ethan\U0001F600ol", "an Stelle 6 kommt in keinem Namen", 6, 2},  // one character, two UTF-16 units
        {"   ", "Geben Sie einen Namen oder eine Formel ein", 0, 0},
    };
    // Starts from a typed compound, so the checks below show that a fault keeps this one and
    // doesn't fall back to the list's row.
    w.Enter(Qt::CTRL | Qt::Key_E, "Propan-1-ol");
    const ShownPair before = w.form.ShownCompounds();
    const QImage picture = w.fixture.PaintBoxPicture();
    OwnCompoundField* field = w.FieldOver(*w.form.UpperList());
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.typed);
        w.Enter(Qt::CTRL | Qt::Key_E, f.typed);
        ASSERT_TRUE(field->FaultLabel()->isVisible());
        const QString message = field->FaultLabel()->text();
        EXPECT_TRUE(message.contains(QString::fromUtf8(f.says))) << message.toStdString();
        // The same text is set as the accessible description, so a screen reader can announce the
        // fault.
        EXPECT_EQ(field->Field()->accessibleDescription(), message);
        if (f.position > 0) {
            // The message counts from 1 and selectionStart() from 0: position 7 means a selection
            // starting at 6.
            EXPECT_EQ(field->Field()->selectionStart(), f.position - 1);
            EXPECT_EQ(field->Field()->selectedText().size(), f.length);
        }
        // The message fits in the field's frame, above the list's rest.
        EXPECT_LE(field->FaultLabel()->geometry().bottom(), field->contentsRect().bottom());
        EXPECT_EQ(w.form.ShownCompounds().upper.formula, before.upper.formula);
        EXPECT_EQ(w.form.ShownCompounds().upper.name, before.upper.name);
        EXPECT_TRUE(w.fixture.PaintBoxPicture() == picture);
    }
    // Typing again takes the message away.
    QTest::keyClick(field->Field(), Qt::Key_E);
    EXPECT_TRUE(field->FaultLabel()->isHidden());
    EXPECT_TRUE(w.fixture.errors.empty());
}

TEST(OwnCompound, EscapeOrAChoiceInTheListGivesThePaneBackToTheList) {
    OwnCompoundWindow w;
    const QImage listsChoice = w.fixture.PaintBoxPicture();
    const ShownPair chosen = w.form.ShownCompounds();

    w.Enter(Qt::CTRL | Qt::Key_E, "3-Methylhexan");
    // Makes sure the picture really changed; otherwise the comparison after Escape would prove
    // nothing.
    EXPECT_FALSE(w.fixture.PaintBoxPicture() == listsChoice);
    w.Press(Qt::Key_Escape);
    EXPECT_EQ(w.form.ShownCompounds().upper.name, chosen.upper.name);
    EXPECT_TRUE(w.fixture.PaintBoxPicture() == listsChoice);
    EXPECT_EQ(QApplication::focusWidget(), w.form.UpperList());

    w.Enter(Qt::CTRL | Qt::SHIFT | Qt::Key_E, "3-Methylhexan");
    ListBox& lower = *w.form.LowerList();
    // Takes the row after the current one, so the choice is a real change. This needs a selected
    // row that isn't the last.
    lower.SelectAsClicked(lower.ItemIndex() + 1);
    EXPECT_FALSE(w.FieldOver(lower)->isVisible());
    EXPECT_EQ(w.form.ShownCompounds().lower.name, lower.Item(lower.ItemIndex()));
    // Compares with a fresh drawing, not with `listsChoice`, because the lower list now has
    // another row selected.
    EXPECT_TRUE(w.fixture.PaintBoxPicture() == w.Expected(w.form.ShownCompounds()));
    EXPECT_TRUE(w.fixture.errors.empty());
}

}  // namespace
}  // namespace molvana::testing
