// The exporter's pictures of the window's whole drawing area (--pair,
// --pair-formula), its PDF pages and its PNG at --scale, made in the process
// of a window so that they can be held against the window's own pixels.
#include <QBuffer>

#include <gtest/gtest.h>

#include <sstream>

#include "core/scene/pane.h"
#include "core/scene/pane.h"
#include "core/scene/svg_pictures.h"
#include "picture_test_support.h"
#include "svg_elements.h"
#include "tools/draw_command.h"
#include "window_fixture.h"

namespace molvana::testing {
namespace {

constexpr int kLowerPaneTop = 296;  // (692 - 100) / 2

struct Output {
    int status;
    std::string out;
    std::string err;
};

Output Draw(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunDrawCommand(args, out, err);
    return {status, out.str(), err.str()};
}

QImage Decoded(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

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
        Select(*fixture.form().Listbox3, pair.upper);
        Select(*fixture.form().ListBox2, pair.lower);
        const Output r = Draw({"--pair", pair.upper, pair.lower, "--format", "png"});
        ASSERT_EQ(r.status, kExitOk) << r.err;
        const QImage exported = Decoded(r.out);
        EXPECT_EQ(exported.size(), QSize(710, 692));
        EXPECT_TRUE(exported == fixture.PaintBoxPicture());
    }
}

TEST(PairExport, TheSvgHoldsTheElementsOfBothPanesTheLowerOneMovedDown) {
    const std::string upper = "CH3-CH2-(OH)";
    const std::string lower = "(C6H6)-CH3";
    const Output r = Draw({"--pair-formula", upper, lower});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("width=\"710\" height=\"692\""), std::string::npos);

    std::vector<std::string> expected;
    for (const auto& e : test::SvgElements(PaneSvg(upper))) expected.push_back(e.ToString());
    for (auto e : test::SvgElements(PaneSvg(lower))) {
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
            const bool inkSmall = small.pixel(x, y) != qRgb(255, 255, 255);
            bool inkLarge = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) inkLarge |= large.pixel(2 * x + dx, 2 * y + dy) != qRgb(255, 255, 255);
            misses += inkSmall != inkLarge;
        }
    EXPECT_LT(misses, 0.01 * 710 * 346) << misses;

    const Output pair = Draw({"--pair", "Ethanol", "Propan", "--format", "png", "--scale", "8"});
    ASSERT_EQ(pair.status, kExitOk) << pair.err;
    EXPECT_EQ(Decoded(pair.out).size(), QSize(5680, 5536));
}

TEST(PairExport, PdfIsOnePageOfVectorsWithTheLabelsAndCaptionsAsText) {
    QTemporaryDir dir;
    struct Case {
        std::vector<std::string> args;
        QString file;
        std::vector<const char*> texts;
        const char* pageSize;
    };
    const QString pairFile = dir.filePath(QStringLiteral("paar.pdf"));
    const QString paneFile = dir.filePath(QStringLiteral("pane"));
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

}  // namespace
}  // namespace molvana::testing
