// A paint copies the labels, captions, Steckbrief lines and ring circles it
// drew before instead of drawing them again (qt/stamps.h). Each copy must
// give the very pixels drawing would: these compare a bitmap against one
// whose painter has a clip around the whole bitmap, which changes no pixel
// but makes the painter draw everything itself.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/scene.h"
#include "qt/qt_canvas.h"
#include "qt/stamps.h"

namespace molvana::test {
namespace {

constexpr int kAreaWidth = 710;
constexpr int kAreaHeight = 692;

// What a drawing adds to a white bitmap.
using Drawing = std::function<void(QtCanvas&)>;

QImage Drawn(const Drawing& draw, int width, int height, bool drawnItself, qreal ratio = 1.0) {
    Bitmap bitmap(width, height, ratio);
    if (drawnItself) bitmap.Canvas().Painter().setClipRect(QRect(0, 0, width, height));
    draw(bitmap.Canvas());
    return bitmap.Image();
}

// Draws three times, so that a text is kept the second time and copied the
// third, and compares the last picture with one drawn wholly by Qt.
void ExpectCopiesDrawAlike(const Drawing& draw, int width, int height, const std::string& what, qreal ratio = 1.0) {
    (void)Drawn(draw, width, height, false, ratio);
    (void)Drawn(draw, width, height, false, ratio);
    const QImage copied = Drawn(draw, width, height, false, ratio);
    const QImage drawn = Drawn(draw, width, height, true, ratio);
    EXPECT_TRUE(copied == drawn) << what;
}

TEST(KeptPictures, EveryPairOfTheCatalogueWithItsSteckbriefPaintsAsDrawn) {
    const auto compounds = Compounds();
    for (size_t i = 0; i < compounds.size(); ++i) {
        const Compound& upper = compounds[i];
        const Compound& lower = compounds[(i + 1) % compounds.size()];
        const auto caption = i % 2 == 0 ? CaptionStyle::kFormulaString : CaptionStyle::kSchoolBook;
        ExpectCopiesDrawAlike(
            [&](QtCanvas& canvas) {
                DrawDrawingArea(canvas, upper.formula, lower.formula, kAreaWidth, kAreaHeight, true, upper.name,
                                lower.name, caption);
            },
            kAreaWidth, kAreaHeight, upper.name + " / " + lower.name);
    }
}

// A ring with its circle and a label at every whole-pixel place across a
// span of the bitmap, near its top left corner and far from it.
TEST(KeptPictures, ARingPaintsAsDrawnWhereverItLands) {
    for (const int far : {0, 500}) {
        for (int dy = 0; dy < 20; ++dy) {
            for (int dx = 0; dx < 20; ++dx) {
                const int x = far + dx;
                const int y = 60 + far / 2 + dy;
                ExpectCopiesDrawAlike(
                    [&](QtCanvas& canvas) {
                        canvas.UseLabelFont();
                        canvas.UseStructurePen();
                        DrawStructure(canvas, "C6H5-OH", x, y);
                    },
                    kAreaWidth, kAreaHeight, "ring at " + std::to_string(x) + ", " + std::to_string(y));
            }
        }
    }
}

struct Case {
    const char* what;
    Drawing draw;
};

// Where a copy would differ from drawing: something beneath the text, the
// text partly outside the bitmap, drawn smaller, the same text in another
// font or colour, a bitmap at twice the screen's resolution.
TEST(KeptPictures, WhereACopyWouldDifferTheTextIsDrawn) {
    const auto label = [](int x, int y, const char* text) {
        return [=](QtCanvas& canvas) {
            canvas.UseLabelFont();
            canvas.TextOut(x, y, text);
        };
    };
    const std::vector<Case> cases = {
        {"a label on white", label(100, 100, "COOH")},
        {"a stroke through the label",
         [&](QtCanvas& canvas) {
             canvas.UseStructurePen();
             canvas.MoveTo(90, 106);
             canvas.LineTo(160, 106);
             label(100, 100, "COOH")(canvas);
         }},
        {"a grey pixel just beside a letter",
         [&](QtCanvas& canvas) {
             canvas.Painter().fillRect(QRect(99, 104, 1, 1), QColor(200, 200, 200));
             label(100, 100, "COOH")(canvas);
         }},
        {"a label partly beyond the left edge", label(-6, 100, "COOH")},
        {"a label partly beyond the bottom edge", label(100, kAreaHeight - 6, "COOH")},
        {"the same text as a Steckbrief line",
         [](QtCanvas& canvas) { canvas.StyledText(100, 100, "COOH", TextStyle::kFacts); }},
        {"the same text as the relation",
         [](QtCanvas& canvas) { canvas.StyledText(100, 100, "COOH", TextStyle::kRelation); }},
        {"a Steckbrief line right below another",
         [](QtCanvas& canvas) {
             canvas.StyledText(100, 100, "Typ (gypsy)", TextStyle::kFacts);
             canvas.StyledText(100, 115, "\xc3\x84therp\xc3\xa4" "ckchen", TextStyle::kFacts);
         }},
        {"a stroke through a Steckbrief block",
         [](QtCanvas& canvas) {
             canvas.UseStructurePen();
             canvas.MoveTo(90, 120);
             canvas.LineTo(300, 120);
             const std::vector<std::string> block = {"C\xe2\x82\x82H\xe2\x82\x86O", "46,07 g/mol", "Alkohol"};
             canvas.StyledLines(100, 100, 16, block, TextStyle::kFacts);
         }},
        {"a label drawn at half its size",
         [&](QtCanvas& canvas) {
             canvas.UseLabelFont();
             canvas.ScaleAbout(100, 100, 0.5);
             canvas.TextOut(100, 100, "COOH");
             canvas.ScaleAbout(100, 100, 1);
         }},
        {"a caption beyond Windows-1252",
         [](QtCanvas& canvas) {
             canvas.UseLabelFont();
             canvas.RightAlignedUtf8Text(300, 100, "CH\xe2\x82\x83-C\xe2\x89\xa1" "CH");
         }},
    };
    for (const Case& drawing : cases) ExpectCopiesDrawAlike(drawing.draw, kAreaWidth, kAreaHeight, drawing.what);
    for (const Case& drawing : cases)
        ExpectCopiesDrawAlike(drawing.draw, kAreaWidth, kAreaHeight, std::string(drawing.what) + " at ratio 2", 2.0);
}

// A Steckbrief block is kept as one picture, named by its lines, their
// style and spacing; a paint after another must never copy the other's
// block. Each case paints the earlier drawings until their blocks are kept,
// then the last drawing three times, each compared with Qt's own.
TEST(KeptPictures, AKeptBlockNeverShowsAnotherPaintsBlock) {
    struct Paint {
        Drawing draw;
        qreal ratio = 1.0;
    };
    const auto area = [](const char* upper, const char* lower, const char* upperName = "", const char* lowerName = "",
                         CaptionStyle caption = CaptionStyle::kFormulaString) {
        return [=](QtCanvas& canvas) {
            DrawDrawingArea(canvas, upper, lower, kAreaWidth, kAreaHeight, true, upperName, lowerName, caption);
        };
    };
    const auto lines = [](std::vector<std::string> texts, TextStyle style, int lineHeight = 16) {
        return [=](QtCanvas& canvas) { canvas.StyledLines(20, 100, lineHeight, texts, style); };
    };
    struct BlockCase {
        const char* what;
        std::vector<Paint> earlier;
        Paint last;
    };
    const std::vector<BlockCase> cases = {
        {"another lower compound", {{area("CH3-CH2-OH", "CH3-O-CH3")}}, {area("CH3-CH2-OH", "CH3-CH2-CH2-OH")}},
        {"the pair swapped", {{area("CH3-CH2-OH", "CH3-O-CH3")}}, {area("CH3-O-CH3", "CH3-CH2-OH")}},
        {"the other caption style",
         {{area("CH3-CH2-OH", "CH3-O-CH3")}},
         {area("CH3-CH2-OH", "CH3-O-CH3", "", "", CaptionStyle::kSchoolBook)}},
        {"names that fix the stereoisomers",
         {{area("CH3-CH=CH-CH3", "CH3-CH=CH-CH3")}},
         {area("CH3-CH=CH-CH3", "CH3-CH=CH-CH3", "(Z)-But-2-en", "(E)-But-2-en")}},
        {"the same compound in both panes", {{area("CH3-CH2-OH", "CH3-O-CH3")}}, {area("CH3-CH2-OH", "CH3-CH2-OH")}},
        {"twice the resolution, then once again",
         {{area("CH3-CH2-OH", "CH3-O-CH3")}, {area("CH3-CH2-OH", "CH3-O-CH3"), 2.0}},
         {area("CH3-CH2-OH", "CH3-O-CH3")}},
        {"the same lines in the relation's font",
         {{lines({"Alkohol", "46,07 g/mol"}, TextStyle::kFacts)}},
         {lines({"Alkohol", "46,07 g/mol"}, TextStyle::kRelation)}},
        {"the same letters split into other lines",
         {{lines({"Alkohol 46", ",07 g/mol"}, TextStyle::kFacts)}},
         {lines({"Alkohol 46,", "07 g/mol"}, TextStyle::kFacts)}},
        {"the same lines further apart",
         {{lines({"Alkohol", "46,07 g/mol"}, TextStyle::kFacts)}},
         {lines({"Alkohol", "46,07 g/mol"}, TextStyle::kFacts, 20)}},
    };
    for (const BlockCase& block : cases) {
        for (const Paint& paint : block.earlier)
            for (int i = 0; i < 3; ++i) (void)Drawn(paint.draw, kAreaWidth, kAreaHeight, false, paint.ratio);
        const QImage drawn = Drawn(block.last.draw, kAreaWidth, kAreaHeight, true, block.last.ratio);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Drawn(block.last.draw, kAreaWidth, kAreaHeight, false, block.last.ratio) == drawn)
                << block.what << ", paint " << i + 1;
        }
    }
}

}  // namespace
}  // namespace molvana::test
