// What a screen reader learns through Qt's accessibility interfaces: the
// lists told apart by name and labelled by their headings, the notes named,
// the drawing area as a picture described by both compounds, their formulas
// and facts, a change event on every new selection, and no hidden catalogue.
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/accessibility.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

void ClickRow(ListBox& list, const char* utf8Name) {
    const QList<QListWidgetItem*> found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << utf8Name;
    list.scrollToItem(found.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.front()).center());
}

// The window's parts below `root`, depth first, each checked to name its
// parent; the inside of Qt's own controls (list rows, text) is not visited.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(root);
    if (root->role() != QAccessible::Window && root->role() != QAccessible::Grouping) return;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->parent(), nullptr);
        EXPECT_EQ(child->parent()->object(), root->object()) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(root->indexOfChild(child), i);
        Walk(child, visit);
    }
}

TEST(Accessibility, ListsAreToldApartAndLabelledByTheirHeadings) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    struct Case {
        ListBox* list;
        QLabel* heading;
        const char* name;
    };
    for (const Case& c : {Case{f.UpperList(), f.UpperHeading(), "Chemische Verbindung, obere Formel"}, Case{f.LowerList(), f.LowerHeading(), "Chemische Verbindung, untere Formel"}}) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* list = Accessible(c.list);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), QString::fromUtf8(c.name));
        bool labelled = false;
        for (const auto& [other, relation] : Accessible(c.heading)->relations(QAccessible::Labelled)) {
            labelled = labelled || other->object() == c.list;
        }
        EXPECT_TRUE(labelled);
    }
    EXPECT_NE(Name(f.UpperList()), Name(f.LowerList()));
    EXPECT_EQ(Name(f.Notes()), QStringLiteral("Hinweise zur Darstellung"));
}

TEST(Accessibility, TheDrawingIsAPictureDescribedByBothCompoundsTheirFormulasAndFacts) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    ClickRow(*f.UpperList(), "Ethanol");
    ClickRow(*f.LowerList(), "2-Butins\xc3\xa4ure");
    QAccessibleInterface* drawing = Accessible(f.DrawingArea());
    EXPECT_EQ(drawing->role(), QAccessible::Graphic);
    EXPECT_EQ(drawing->text(QAccessible::Name), QStringLiteral("Strukturformeln"));
    // The facts are there whether the Steckbrief shows them or not.
    EXPECT_EQ(drawing->text(QAccessible::Description),
              QString::fromUtf8("oben: Ethanol, C H 3, C H 2, O H, Summenformel C 2 H 6 O, molare Masse 46,07 Gramm "
                                "pro Mol, Stoffklasse Alkohol; "
                                "unten: 2-Butins\xc3\xa4ure, C H 3, C, Dreifachbindung, C, C O O H, Summenformel "
                                "C 4 H 4 O 2, molare Masse 84,07 Gramm pro Mol, Stoffklassen Alkin, Carbons\xc3\xa4ure; "
                                "Vergleich: verschiedene Summenformeln"));
}

// The change event itself reaches only an active accessibility bridge, which
// the offscreen platform lacks; what it announces is checked here.
TEST(Accessibility, EveryNewSelectionChangesTheDescription) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    for (ListBox* list : {f.UpperList(), f.LowerList()}) {
        const QString before = Accessible(f.DrawingArea())->text(QAccessible::Description);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        const QString after = Accessible(f.DrawingArea())->text(QAccessible::Description);
        EXPECT_NE(after, before);
        EXPECT_TRUE(after.contains(list->currentItem()->text()));
    }
}

TEST(Accessibility, TheTreeHoldsNoHiddenCatalogueAndNoUnnamedContainers) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    std::vector<QObject*> seen;
    Walk(Accessible(&f), [&](QAccessibleInterface* node) {
        seen.push_back(node->object());
        EXPECT_NE(node->object(), f.CatalogueList());
        const QAccessible::Role role = node->role();
        if (role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Graphic) {
            EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << node->object()->metaObject()->className();
        }
    });
    for (QObject* shown : {static_cast<QObject*>(f.UpperList()), static_cast<QObject*>(f.LowerList()),
                           static_cast<QObject*>(f.Notes()), static_cast<QObject*>(f.DrawingArea()),
                           static_cast<QObject*>(f.LowerHeading()), static_cast<QObject*>(f.UpperHeading())}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), shown), seen.end());
    }
    for (QObject* arranging : {f.OuterPanel(), f.MiddlePanel(), f.InnerPanel()}) {
        EXPECT_EQ(std::find(seen.begin(), seen.end(), arranging), seen.end());
    }
}

}  // namespace
}  // namespace molvana::testing
