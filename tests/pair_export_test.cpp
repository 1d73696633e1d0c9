// The exporter's pictures of the window's whole drawing area (--pair,
// --pair-formula), its PDF pages and its PNG at --scale, made in the process
// of a window so that they can be held against the window's own pixels.
#include <QBuffer>

#include <gtest/gtest.h>

#include <sstream>

#include <QAction>

#include "app/fact_sheet.h"
#include "core/scene/pane.h"
#include "core/scene/sheet_geometry.h"
#include "core/scene/svg_pictures.h"
#include "ink.h"
#include "picture_test_support.h"
#include "svg_elements.h"
#include "temporary_settings.h"
#include "tools/draw_command.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

// Calls the exporter's command inside the test process and compares its output with a live window
// or with other runs of the same command. Draw turns an argument list into a status and two
// strings; PNG bytes then go through Decoded and are compared with the picture of the drawing
// area, while SVG text is split into elements and compared one by one. PDF pages are written to a
// temporary directory and read back with PDF tools. For the pixel tests, Select must put the same
// names into the window that the exporter is given. With facts turned on, window and exporter must
// also agree on the extra lines of text.
constexpr int kLowerPaneTop = 296;  // (692 - 100) / 2

// What one run leaves behind. Without -o, out holds the picture itself, which for PNG is binary
// data and not text.
struct Output {
    int status;
    std::string out;
    std::string err;
};

// Collects both streams in memory, so the picture's bytes reach the test unchanged, zero bytes
// included, and the error text can be shown when the status is wrong.
Output Draw(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunDrawCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// Bytes that are not a PNG give a null image, which then fails the comparison of size or pixels.
// The conversion brings the picture to 32 bits per pixel, the format in which it is compared with
// the window's.
QImage Decoded(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// Returns nothing because a fatal assertion needs a void function. Its failure leaves this
// function only, so the calling test goes on with the old selection. With several equal names the
// first is taken.
void Select(ListBox& list, const char* utf8Name) {
    const auto found = list.findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << utf8Name;
    list.SetItemIndex(list.row(found.front()));
}

TEST(PairExport, APngOfTwoNamesHasTheWindowsPixelsWithTheFirstAboveTheSecond) {
    WindowFixture fixture;
    fixture.ShowAndWait();
    struct Pair {
        const char* upper;
        const char* lower;
    };
    for (const Pair& pair : {Pair{"Ethanol", "2-Butins\u00e4ure"}, Pair{"Chlormethan", "Propan"}}) {
        SCOPED_TRACE(pair.upper);
        Select(*fixture.form().UpperList(), pair.upper);
        Select(*fixture.form().LowerList(), pair.lower);
        // The names go in as upper, then lower, matching the two selections above; swapped panes
        // would show up in the pixel comparison.
        const Output r = Draw({"--pair", pair.upper, pair.lower, "--format", "png"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        const QImage exported = Decoded(r.out);
        EXPECT_EQ(exported.size(), QSize(710, 692));
        // Compares all 692 rows, so both panes, their captions and the blank space between them
        // are covered at once.
        EXPECT_TRUE(exported == fixture.PaintBoxPicture());
    }
}

TEST(PairExport, TheSvgHoldsTheElementsOfBothPanesTheLowerOneMovedDown) {
    const std::string upper = "CH3-CH2-(OH)";
    const std::string lower = "(C6H6)-CH3";
    // Given as formulas, not names, so that PaneSvg can draw the same two compounds singly for the
    // expected elements.
    const Output r = Draw({"--pair-formula", upper, lower});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("width=\"710\" height=\"692\""), std::string::npos);

    std::vector<std::string> expected;
    // The upper pane's elements are expected unchanged and ahead of the lower pane's, because the
    // lists are compared in order.
    for (const auto& e : test::SvgElements(PaneSvg(upper))) expected.push_back(e.ToString());
    // Copied, not referenced, because the vertical coordinates are rewritten: a y of 20 becomes
    // 316.
    for (auto e : test::SvgElements(PaneSvg(lower))) {
        // The kinds of element name their vertical position differently, so each key is tested
        // before use; operator[] would otherwise add an empty attribute, on which std::stoi
        // throws. The coordinates have to be whole numbers, since std::stoi drops a fraction.
        for (const char* key : {"y", "y1", "y2", "cy"})
            if (e.attributes.count(key)) e.attributes[key] = std::to_string(std::stoi(e.attributes[key]) + kLowerPaneTop);
        expected.push_back(e.ToString());
    }
    std::vector<std::string> actual;
    for (const auto& e : test::SvgElements(r.out)) actual.push_back(e.ToString());
    EXPECT_EQ(actual, expected);

    // --scale is for PNG only.
    EXPECT_EQ(Draw({"--pair-formula", upper, lower, "--scale", "3"}).out, r.out);
}

TEST(PairExport, ScaleTwoGivesTwiceThePixelsSmoothedNotBlownUp) {
    const std::string formula = "CH3-C#C-COOH";  // the carboxyl group's strokes are diagonal
    const Output once = Draw({"--formula", formula, "--format", "png"});
    const Output twice = Draw({"--formula", formula, "--format", "png", "--scale", "2"});
    ASSERT_EQ(twice.status, kExitOk) << twice.err;
    const QImage small = Decoded(once.out);
    const QImage large = Decoded(twice.out);
    // Twice the single pane's 710 x 346.
    EXPECT_EQ(large.size(), QSize(1420, 692));

    // Not the small picture with each pixel doubled: its strokes have soft
    // edges, which the window's unsmoothed pixels never have.
    EXPECT_FALSE(large == small.scaled(1420, 692));
    EXPECT_EQ(SoftBluePixels(small), 0);
    EXPECT_GT(SoftBluePixels(large), 50);
    // The same picture: where the small one has ink, the large one has some
    // in the matching 2 x 2 block, and blank stays blank.
    int misses = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            // Whatever is not pure white counts as ink, so the large picture's soft edges count as
            // well.
            const bool inkSmall = small.pixel(x, y) != qRgb(255, 255, 255);
            bool inkLarge = false;
            // Pixel (x, y) of the small picture corresponds to columns 2x and 2x + 1 of rows 2y
            // and 2y + 1 in the large one.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) inkLarge |= large.pixel(2 * x + dx, 2 * y + dy) != qRgb(255, 255, 255);
            // Counts disagreement in both directions, ink that vanished and ink that appeared.
            misses += inkSmall != inkLarge;
        }
    // Smoothing shifts some edges by a pixel, so under one percent may differ: fewer than 2456.6
    // of 245,660 pixels.
    EXPECT_LT(misses, 0.01 * 710 * 346) << misses;

    // Scaling applies to the whole drawing area too: 8 x 710 = 5680 and 8 x 692 = 5536.
    const Output pair = Draw({"--pair", "Ethanol", "Propan", "--format", "png", "--scale", "8"});
    ASSERT_EQ(pair.status, kExitOk) << pair.err;
    EXPECT_EQ(Decoded(pair.out).size(), QSize(5680, 5536));
}

TEST(PairExport, PdfIsOnePageOfVectorsWithTheLabelsAndCaptionsAsText) {
    QTemporaryDir dir;
    // One run of the command, the file it writes, strings that the page's text must contain, and
    // the page size in the words of pdfinfo.
    struct Case {
        std::vector<std::string> args;
        QString file;
        std::vector<const char*> texts;
        const char* pageSize;
    };
    // This run passes no --format, so the file name's ending has to select PDF. The other file has
    // no ending and relies on --format pdf.
    const QString pairFile = dir.filePath(QStringLiteral("paar.pdf"));
    const QString paneFile = dir.filePath(QStringLiteral("pane"));
    // The page measures three quarters of the pixel size, in points: 710 x 692 gives 532.5 x 519
    // and 710 x 346 gives 532.5 x 259.5, which pdfinfo shows rounded to 533 x 519 and 533 x 260.
    // The second case also passes --scale 4, which must leave the page size alone.
    const Case cases[] = {
        {{"--pair", "Ethanol", "2-Butins\u00e4ure", "-o", pairFile.toStdString()}, pairFile,
         {"CH3-CH2-(OH)", "CH3-C#C-COOH", "H", "O"}, "533 x 519 pts"},
        {{"--formula", "CH3-(Cl)", "--format", "pdf", "-o", paneFile.toStdString(), "--scale", "4"}, paneFile,
         {"CH3-(Cl)", "Cl"}, "533 x 260 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Output r = Draw(c.args);
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(PdfPages(c.file), 1);
        const QString text = PdfText(c.file);
        for (const char* expected : c.texts) EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_TRUE(PdfTool(QStringLiteral("pdfinfo"), {c.file}).contains(QString::fromUtf8(c.pageSize)));
    }
}

// The window with its Steckbrief turned on by its key, and the exporter's
// picture of the same pair with --with-facts: the very same pixels.
TEST(PairExport, WithFactsThePngIsTheWindowWithItsSteckbrief) {
    // Declared before the fixture so that it is in place when the window is built and is destroyed
    // after it. In the other order the window would begin and end outside its lifetime.
    const TemporarySettings settings;
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    f.UpperList()->setFocus();
    QTest::keyClick(f.UpperList(), Qt::Key_I, Qt::ControlModifier);
    // Fatal, because with the facts still hidden each comparison below would fail for this one
    // reason.
    ASSERT_TRUE(f.FactSheetSwitch()->Shown());
    struct Pair {
        const char* upper;
        const char* lower;
    };
    // The window stays open and its switch stays on for all three pairs, so each one also shows
    // that the previous pair's lines are gone.
    for (const Pair& pair : {Pair{"Ethanol", "2-Butins\u00e4ure"}, Pair{"1-Butanol", "3-Methyl-3-hepten"},
                             Pair{"Traubens\u00e4ure", "meso-Weins\u00e4ure"}}) {
        SCOPED_TRACE(pair.upper);
        Select(*f.UpperList(), pair.upper);
        Select(*f.LowerList(), pair.lower);
        const Output r = Draw({"--pair", pair.upper, pair.lower, "--with-facts", "--format", "png"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        const QImage exported = Decoded(r.out);
        EXPECT_TRUE(exported == fixture.PaintBoxPicture());
        // and not the picture without it
        EXPECT_FALSE(exported == Decoded(Draw({"--pair", pair.upper, pair.lower, "--format", "png"}).out));
    }
}

// The SVG with --with-facts is the SVG without it plus the Steckbrief's
// lines, each at the window's place: the blocks at the lower left of their
// panes, the relation once, in bold, below the lower block.
TEST(PairExport, WithFactsTheSvgAddsEachLineWhereTheWindowPutsIt) {
    // One expected line of text: its wording, its y in the whole picture and whether it is bold.
    // The x is the same for all of them.
    struct Line {
        std::string text;
        int top;
        bool bold;
    };
    // The arguments leave out --with-facts, because the loop runs them both without and with it.
    // The lines stand in the order in which the SVG must hold them.
    struct Case {
        std::vector<std::string> args;
        std::vector<Line> lines;
    };
    // Taken from the same function the window's layout uses; a lower line sits exactly this far
    // below its upper counterpart.
    const int lower = PaneOffset(kDrawingAreaHeight);
    // A compound has three lines, at kFactsTop plus 0, 1 and 2 line heights: formula with IUPAC
    // name, molar mass, then classes. A pair adds a seventh line for the relation, while a single
    // compound has nothing to relate to and stops at three.
    const Case cases[] = {
        {{"--pair", "Ethanol", "Methanol"},
         {{"C₂H₆O; IUPAC-Name: Ethanol", kFactsTop, false},
          {"46,07 g/mol", kFactsTop + kFactsLineHeight, false},
          {"Alkohol", kFactsTop + 2 * kFactsLineHeight, false},
          {"CH₄O; IUPAC-Name: Methanol", lower + kFactsTop, false},
          {"32,04 g/mol", lower + kFactsTop + kFactsLineHeight, false},
          {"Alkohol", lower + kFactsTop + 2 * kFactsLineHeight, false},
          {"Homologe (unterscheiden sich um CH₂)", RelationTop(kDrawingAreaHeight), true}}},
        {{"--pair-formula", "CH3-CH(CH3)-CH3", "CH3-CH2-CH2-CH3"},
         {{"C₄H₁₀; IUPAC-Name: 2-Methylpropan", kFactsTop, false},
          {"58,12 g/mol", kFactsTop + kFactsLineHeight, false},
          {"Alkan", kFactsTop + 2 * kFactsLineHeight, false},
          {"C₄H₁₀; IUPAC-Name: Butan", lower + kFactsTop, false},
          {"58,12 g/mol", lower + kFactsTop + kFactsLineHeight, false},
          {"Alkan", lower + kFactsTop + 2 * kFactsLineHeight, false},
          {"Isomere: beide C₄H₁₀", RelationTop(kDrawingAreaHeight), true}}},
        // The names fix stereoisomers that the formula strings cannot show.
        {{"--pair", "Traubens\u00e4ure", "meso-Weins\u00e4ure"},
         {{"C₄H₆O₆; IUPAC-Name: 2,3-Dihydroxybutandisäure", kFactsTop, false},
          {"150,09 g/mol", kFactsTop + kFactsLineHeight, false},
          {"Alkohol, Carbonsäure; Racemat (DL); die Zeichnung zeigt die Konstitution", kFactsTop + 2 * kFactsLineHeight,
           false},
          {"C₄H₆O₆; IUPAC-Name: 2,3-Dihydroxybutandisäure", lower + kFactsTop, false},
          {"150,09 g/mol", lower + kFactsTop + kFactsLineHeight, false},
          {"Alkohol, Carbonsäure; meso-Form; die Zeichnung zeigt die Konstitution",
           lower + kFactsTop + 2 * kFactsLineHeight, false},
          {"Stereoisomere (gleiche Konstitution)", RelationTop(kDrawingAreaHeight), true}}},
        {{"--name", "Valin"},
         {{"C₅H₁₁NO₂; IUPAC-Name: 2-Amino-3-methylbutansäure", kFactsTop, false},
          {"117,15 g/mol", kFactsTop + kFactsLineHeight, false},
          {"Carbonsäure, Amin, Aminosäure", kFactsTop + 2 * kFactsLineHeight, false}}},
        {{"--formula", "CH3-CH(CH3)-CH3"},
         {{"C₄H₁₀; IUPAC-Name: 2-Methylpropan", kFactsTop, false},
          {"58,12 g/mol", kFactsTop + kFactsLineHeight, false},
          {"Alkan", kFactsTop + 2 * kFactsLineHeight, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Output plain = Draw(c.args);
        std::vector<std::string> args = c.args;
        args.push_back("--with-facts");
        const Output withFacts = Draw(args);
        ASSERT_EQ(withFacts.status, kExitOk) << withFacts.err;
        const std::vector<test::SvgElement> elements = test::SvgElements(withFacts.out);
        const std::vector<test::SvgElement> before = test::SvgElements(plain.out);
        // Fatal, because the loop over the lines reads elements beyond before.size() and would run
        // past the end if any were missing.
        ASSERT_EQ(elements.size(), before.size() + c.lines.size());
        // The facts must come after the drawing's own elements and leave these untouched.
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(elements[i].ToString(), before[i].ToString());
        for (size_t i = 0; i < c.lines.size(); ++i) {
            const test::SvgElement& e = elements[before.size() + i];
            // The expected string holds just the place and the words, so colour and weight are
            // checked separately below.
            EXPECT_EQ(e.ToString(), "text x=" + std::to_string(kFactsLeft) + " y=" + std::to_string(c.lines[i].top) +
                                        " " + c.lines[i].text);
            EXPECT_EQ(e.attributes.at("fill"), "#606060");
            // Bold is recognised by the presence of the font-weight attribute; its value is not
            // compared.
            EXPECT_EQ(e.attributes.count("font-weight") == 1, c.lines[i].bold) << c.lines[i].text;
        }
    }
}

// One compound with its block: the pane as the window's upper pane shows
// it with the Steckbrief on, row for row down to the lower pane.
TEST(PairExport, WithFactsOneCompoundIsTheWindowsUpperPane) {
    const TemporarySettings settings;
    WindowFixture fixture;
    fixture.ShowAndWait();
    TForm1& f = fixture.form();
    // Sets the switch directly, as the key that turns it on is covered by the test of the pairs.
    f.FactSheetSwitch()->SetShown(true);
    for (const char* name : {"Valin", "3-Methyl-3-hepten"}) {
        SCOPED_TRACE(name);
        Select(*f.UpperList(), name);
        const Output r = Draw({"--name", name, "--with-facts", "--format", "png"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        const QImage pane = Decoded(r.out);
        // Checked before the rows are copied, because QImage::copy fills whatever lies outside the
        // picture instead of failing.
        ASSERT_EQ(pane.size(), QSize(kPaneWidth, kPaneHeight));
        const QImage window = fixture.PaintBoxPicture();
        const int rows = PaneOffset(kDrawingAreaHeight);
        // Stops where the window's lower pane begins, so it does not matter which compound the
        // lower list has selected.
        EXPECT_TRUE(pane.copy(0, 0, kPaneWidth, rows) == window.copy(0, 0, kPaneWidth, rows));
        // Guards against both pictures agreeing merely because neither shows the facts: the first
        // line must have left ink.
        EXPECT_TRUE(InkBounds(pane, QRect(0, kFactsTop, kPaneWidth, kFactsLineHeight)).has_value());
        // The exported pane is taller than the part visible in the window; those extra rows must
        // stay blank, with no relation line in them.
        EXPECT_FALSE(InkBounds(pane, QRect(0, rows, kPaneWidth, kPaneHeight - rows)).has_value());
    }
}

}  // namespace
}  // namespace molvana::testing
