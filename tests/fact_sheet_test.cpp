// The Steckbrief in the window: off when the window first opens, which then
// shows what it always showed; on, each pane's block and the relation in
// their places and clear of every structure of the catalogue; its menu entry
// and key; the choice kept across a restart, and a settings file that
// cannot be read or written costing nothing but the keeping.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ink.h"
#include "app/fact_sheet.h"
#include "app/picture_menu.h"
#include "app/settings.h"
#include "core/catalogue/pair_facts.h"
#include "core/chem/facts_text.h"
#include "core/scene/scene.h"
#include "core/scene/sheet_geometry.h"
#include "qt/fonts.h"
#include "qt/qt_canvas.h"
#include "recording_canvas.h"
#include "temporary_settings.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

constexpr int kWidth = kDrawingAreaWidth;
constexpr int kHeight = kDrawingAreaHeight;
const int kLowerPaneTop = PaneOffset(kHeight);

QFont FactsFont(bool bold = false) { return StyleFont(bold ? TextStyle::kRelation : TextStyle::kFacts); }

void Select(ListBox& list, const char* utf8Name) {
    const auto found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << utf8Name;
    list.SetItemIndex(list.row(found.front()));
}

// The drawing area as the window drew it before there was a Steckbrief.
QImage DrawingAreaAsBefore(const TForm1& form) {
    const ShownPair pair = form.ShownCompounds();
    Bitmap bitmap(kWidth, kHeight);
    DrawDrawingArea(bitmap.Canvas(), pair.upper.formula, pair.lower.formula, kWidth, kHeight);
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// A band of the block's line height whose top is at `top`.
QRect LineBand(int top) { return QRect(0, top, kWidth, kFactsLineHeight); }

TEST(FactSheet, TheWindowOpensWithoutItAndShowsWhatItAlwaysShowed) {
    const TemporarySettings settings;
    ASSERT_TRUE(SettingsFilePath().startsWith(settings.Folder())) << SettingsFilePath().toStdString();
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    EXPECT_FALSE(f.FactSheetSwitch()->Shown());
    EXPECT_FALSE(f.FactSheetSwitch()->Action()->isChecked());
    EXPECT_TRUE(fixture.PaintBoxPicture() == DrawingAreaAsBefore(f));
    Select(*f.UpperList(), "Ethanol");
    Select(*f.LowerList(), "2-Butins\u00e4ure");
    EXPECT_TRUE(fixture.PaintBoxPicture() == DrawingAreaAsBefore(f));
    // Opening the window writes nothing.
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));
}

struct ShownFacts {
    const char* upper;
    const char* lower;
    std::vector<const char*> upperLines;
    std::vector<const char*> lowerLines;
    const char* relation;
};

const ShownFacts kShown[] = {
    {"Ethanol", "Methanol", {"C\u2082H\u2086O; IUPAC-Name: Ethanol", "46,07 g/mol", "Alkohol"},
     {"CH\u2084O; IUPAC-Name: Methanol", "32,04 g/mol", "Alkohol"}, "Homologe (unterscheiden sich um CH\u2082)"},
    {"1-Butanol", "2-Butanol", {"C\u2084H\u2081\u2080O; IUPAC-Name: Butan-1-ol", "74,12 g/mol", "Alkohol"},
     {"C\u2084H\u2081\u2080O; IUPAC-Name: Butan-2-ol", "74,12 g/mol", "Alkohol"},
     "Isomere: beide C\u2084H\u2081\u2080O"},
    {"Tyrosin", "Tyrosin",
     {"C\u2089H\u2081\u2081NO\u2083; IUPAC-Name: 2-Amino-3-(4-hydroxyphenyl)propans\u00e4ure", "181,19 g/mol",
      "Aromat, Phenol, Carbons\u00e4ure, Amin, Aminos\u00e4ure"},
     {"C\u2089H\u2081\u2081NO\u2083; IUPAC-Name: 2-Amino-3-(4-hydroxyphenyl)propans\u00e4ure", "181,19 g/mol",
      "Aromat, Phenol, Carbons\u00e4ure, Amin, Aminos\u00e4ure"},
     "dieselbe Verbindung"},
};

// Each line lies in its band, starting at the block's left edge and as wide
// as its text in the labels' font, in the block's grey; everything else is
// as the window draws it without the Steckbrief.
TEST(FactSheet, WhenShownEachBlockAndTheRelationStandInTheirPlaces) {
    const TemporarySettings settings;
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    const QFontMetrics regular(FactsFont()), bold(FactsFont(true));
    for (const ShownFacts& shown : kShown) {
        SCOPED_TRACE(std::string(shown.upper) + " / " + shown.lower);
        Select(*f.UpperList(), shown.upper);
        Select(*f.LowerList(), shown.lower);
        f.FactSheetSwitch()->SetShown(false);
        const QImage off = fixture.PaintBoxPicture();
        f.FactSheetSwitch()->SetShown(true);
        const QImage on = fixture.PaintBoxPicture();

        struct Line {
            const char* text;
            int top;
            const QFontMetrics& metrics;
        };
        std::vector<Line> lines;
        for (size_t i = 0; i < shown.upperLines.size(); ++i)
            lines.push_back({shown.upperLines[i], kFactsTop + static_cast<int>(i) * kFactsLineHeight, regular});
        for (size_t i = 0; i < shown.lowerLines.size(); ++i)
            lines.push_back(
                {shown.lowerLines[i], kLowerPaneTop + kFactsTop + static_cast<int>(i) * kFactsLineHeight, regular});
        lines.push_back({shown.relation, RelationTop(kHeight), bold});

        std::set<int> lineRows;
        for (const Line& line : lines) {
            SCOPED_TRACE(line.text);
            for (int y = line.top; y < line.top + kFactsLineHeight; ++y) lineRows.insert(y);
            EXPECT_FALSE(InkBounds(off, LineBand(line.top)).has_value());
            const std::optional<QRect> ink = InkBounds(on, LineBand(line.top));
            ASSERT_TRUE(ink.has_value());
            EXPECT_NEAR(ink->left(), kFactsLeft, 2);
            EXPECT_NEAR(ink->width(), line.metrics.horizontalAdvance(QString::fromUtf8(line.text)), 3);
            for (int y = ink->top(); y <= ink->bottom(); ++y) {
                for (int x = ink->left(); x <= ink->right(); ++x) {
                    const QColor c = on.pixelColor(x, y);
                    ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue() && c.red() >= kFactsColour.red)
                        << "not the block's grey at " << x << "," << y;
                }
            }
        }
        for (int y = 0; y < kHeight; ++y) {
            if (lineRows.contains(y)) continue;
            ASSERT_TRUE(std::equal(reinterpret_cast<const QRgb*>(on.constScanLine(y)),
                                   reinterpret_cast<const QRgb*>(on.constScanLine(y)) + kWidth,
                                   reinterpret_cast<const QRgb*>(off.constScanLine(y))))
                << "row " << y << " differs";
        }
    }
    EXPECT_TRUE(fixture.errors.empty());
}

// Where the blocks stand is chosen for the catalogue: below the lowest
// stroke or letter of every structure, the upper block ending above the
// highest of the lower pane, and every block and relation inside the
// drawing area.
TEST(FactSheet, NoStructureOfTheCatalogueReachesABlockAndEveryTextFits) {
    const QFontMetrics regular(FactsFont()), bold(FactsFont(true));
    const auto compounds = Compounds();
    int highestInk = INT_MAX;
    for (size_t row = 0; row < compounds.size(); ++row) {
        test::RecordingCanvas canvas;
        DrawStructure(canvas, compounds[row].formula, kPaneStartX, kPaneBaseLine);
        int lowestInk = INT_MIN;
        for (const test::Call& call : canvas.calls) {
            // Text boxes are a whole line of the labels' font; strokes are 2 pixels wide.
            const int top = call.kind == test::Call::Kind::Line ? std::min(call.b, call.d) - 1 : call.b;
            const int bottom = call.kind == test::Call::Kind::Text   ? call.b + regular.height()
                               : call.kind == test::Call::Kind::Line ? std::max(call.b, call.d) + 1
                                                                     : call.d;
            lowestInk = std::max(lowestInk, bottom);
            highestInk = std::min(highestInk, top);
        }
        EXPECT_LT(lowestInk, kFactsTop) << "row " << row << " " << compounds[row].formula;

        const std::vector<std::string> lines = FactsBlockLines(chem::FactsOf(compounds[row].formula));
        EXPECT_LE(static_cast<int>(lines.size()), kFactsLines);
        for (const std::string& line : lines)
            EXPECT_LE(kFactsLeft + regular.horizontalAdvance(QString::fromStdString(line)), kWidth - kFactsLeft)
                << line;
    }
    EXPECT_LE(kFactsTop + kFactsLines * kFactsLineHeight, kLowerPaneTop + highestInk);
    EXPECT_LE(RelationTop(kHeight) + kFactsLineHeight, kHeight);

    // Every relation the catalogue's pairs can show.
    std::vector<chem::Facts> rows;
    for (const Compound& compound : compounds) rows.push_back(chem::FactsOf(compound.formula));
    std::set<std::string> relations;
    for (const chem::Facts& upper : rows) {
        for (const chem::Facts& lower : rows) relations.insert(chem::RelationText(chem::Compare(upper, lower), upper, chem::Language::kGerman));
    }
    for (const std::string& relation : relations)
        EXPECT_LE(kFactsLeft + bold.horizontalAdvance(QString::fromStdString(relation)), kWidth - kFactsLeft) << relation;
}

TEST(FactSheet, TheMenuEntryHasACheckMarkAndItsKeyWorksFromEveryControl) {
    const TemporarySettings settings;
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    QAction* entry = f.FactSheetSwitch()->Action();
    EXPECT_EQ(entry->text(), QStringLiteral("Steckbrief anzeigen"));
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_TRUE(f.PictureActions()->Menu()->actions().contains(entry));
    // No other action or shortcut of the window answers to its key.
    for (const QAction* other : f.findChildren<QAction*>()) {
        if (other == entry) continue;
        EXPECT_NE(other->shortcut(), entry->shortcut()) << other->text().toStdString();
    }
    for (const QShortcut* other : f.findChildren<QShortcut*>()) EXPECT_NE(other->key(), entry->shortcut());

    const QString notes = f.Notes()->toPlainText();
    bool shown = false;
    for (QWidget* focus : {static_cast<QWidget*>(f.UpperList()), static_cast<QWidget*>(f.LowerList()),
                           static_cast<QWidget*>(f.Notes())}) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
        shown = !shown;
        EXPECT_EQ(f.FactSheetSwitch()->Shown(), shown);
        EXPECT_EQ(entry->isChecked(), shown);
        EXPECT_EQ(InkBounds(fixture.PaintBoxPicture(), LineBand(kFactsTop)).has_value(), shown);
    }
    EXPECT_EQ(f.Notes()->toPlainText(), notes);
    EXPECT_TRUE(fixture.errors.empty());
}

TEST(FactSheet, TheChoiceIsKeptAcrossARestart) {
    const TemporarySettings settings;
    {
        WindowFixture first;
        first.ShowAndWait();
        first.form().UpperList()->setFocus();
        QTest::keyClick(first.form().UpperList(), Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(first.form().FactSheetSwitch()->Shown());
    }
    {
        WindowFixture second;
        second.ShowAndWait();
        EXPECT_TRUE(second.form().FactSheetSwitch()->Shown());
        EXPECT_TRUE(second.form().FactSheetSwitch()->Action()->isChecked());
        // Drawn from the first paint on.
        EXPECT_TRUE(InkBounds(second.PaintBoxPicture(), LineBand(kFactsTop)).has_value());
        second.form().FactSheetSwitch()->Action()->trigger();
        EXPECT_FALSE(second.form().FactSheetSwitch()->Shown());
    }
    WindowFixture third;
    third.ShowAndWait();
    EXPECT_FALSE(third.form().FactSheetSwitch()->Shown());
    EXPECT_TRUE(third.PaintBoxPicture() == DrawingAreaAsBefore(third.form()));
}

// A settings folder that cannot be made, a file that is not a settings file,
// or a value that is neither true nor false: the window opens without the
// Steckbrief and turns it on and off all the same.
TEST(FactSheet, ASettingsFileThatCannotBeReadOrWrittenCostsOnlyTheKeeping) {
    struct Case {
        const char* what;
        std::function<void(const QDir& folder)> prepare;
        bool kept;  // whether a new window then shows the Steckbrief
    };
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const Case cases[] = {
        {"a file where the settings folder belongs",
         [&](const QDir& folder) { write(folder.filePath(QStringLiteral("molvana")), "not a folder"); }, false},
        {"a file of bytes that are no settings",
         [&](const QDir& folder) {
             folder.mkdir(QStringLiteral("molvana"));
             write(SettingsFilePath(), QByteArray("\x00\xFF\xFE[window\nshowFacts\n\x01", 22));
         },
         true},
        {"a value that is neither true nor false",
         [&](const QDir& folder) {
             folder.mkdir(QStringLiteral("molvana"));
             write(SettingsFilePath(), "[window]\nshowFacts=ja\n");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TemporarySettings settings;
        c.prepare(QDir(settings.Folder()));
        {
            WindowFixture fixture;
            fixture.ShowAndWait();
            TForm1& f = fixture.form();
            EXPECT_FALSE(f.FactSheetSwitch()->Shown());
            f.FactSheetSwitch()->SetShown(true);
            EXPECT_TRUE(InkBounds(fixture.PaintBoxPicture(), LineBand(kFactsTop)).has_value());
            EXPECT_TRUE(fixture.errors.empty());
        }
        WindowFixture next;
        next.ShowAndWait();
        EXPECT_EQ(next.form().FactSheetSwitch()->Shown(), c.kept);
    }
}

}  // namespace
}  // namespace molvana::testing
