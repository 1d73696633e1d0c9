// The SVG canvas: one element per drawing call, in call order, with the
// text encoded so that any byte string gives well-formed XML.
#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "core/scene/svg_canvas.h"
#include "svg_elements.h"

namespace molvana::test {
namespace {

// The Put helpers shift y before the canvas sees it, which is why the numbers differ: a label at
// 90 is written at 118 (28 more), a line from 116 at 136 and a circle at 104 at 124 (20 more). x
// stays as given, and negative positions are written, not clipped.
TEST(SvgCanvas, WritesOneElementPerCallInCallOrder) {
    SvgCanvas canvas(710, 346);
    PutLabel(canvas, 112, 90, "C");
    PutLine(canvas, 116, 116, 116, 131);
    PutCircle(canvas, 227, 104, 25);
    PutLabel(canvas, -5, -40, "Br");
    const auto elements = SvgElements(canvas.Document());
    ASSERT_EQ(elements.size(), 4u);
    EXPECT_EQ(elements[0].ToString(), "text x=112 y=118 C");
    EXPECT_EQ(elements[1].ToString(), "line x1=116 y1=136 x2=116 y2=151");
    EXPECT_EQ(elements[2].ToString(), "circle cx=227 cy=124 r=25");
    EXPECT_EQ(elements[3].ToString(), "text x=-5 y=-12 Br");
}

// The text's y is its top edge, and dy moves the baseline down by the ascent. The corner therefore
// does not rest on dominant-baseline, which must be absent.
TEST(SvgCanvas, DrawsTextFromItsTopLeftCornerAndStrokesInBlue) {
    SvgCanvas canvas(710, 346);
    PutLabel(canvas, 0, 0, "H");
    PutLine(canvas, 0, 0, 1, 1);
    PutCircle(canvas, 0, 0, 1);
    const std::string svg = canvas.Document();
    EXPECT_NE(svg.find("width=\"710\" height=\"346\""), std::string::npos);
    const auto elements = SvgElements(svg);
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[0].attributes.at("dy"), std::to_string(kSvgLabelAscent));
    EXPECT_EQ(elements[0].attributes.count("dominant-baseline"), 0u);
    EXPECT_EQ(elements[0].attributes.at("font-size"), "13px");
    EXPECT_EQ(elements[0].attributes.at("fill"), "#000000");
    const std::string family = elements[0].attributes.at("font-family");
    // rfind from position 0 can match only at the start, so this asks whether the list begins with
    // Verdana; the generic family must close it as the last fallback.
    EXPECT_EQ(family.rfind("Verdana", 0), 0u);
    EXPECT_TRUE(family.ends_with(", sans-serif")) << family;
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(elements[i].attributes.at("stroke"), "#0000FF");
        EXPECT_EQ(elements[i].attributes.at("stroke-width"), "2");
        EXPECT_EQ(elements[i].attributes.at("fill"), "none");
    }
    // Lines end square, as the window's pen ends them; a circle has no ends.
    EXPECT_EQ(elements[1].attributes.at("stroke-linecap"), "square");
    EXPECT_EQ(elements[2].attributes.count("stroke-linecap"), 0u);
}

// Text in a named style: UTF-8 kept as it is (the subscript digits are
// text), escaped, and a control character or ill-formed byte written as
// U+FFFD; each style's size, colour and weight from the style table.
TEST(SvgCanvas, WritesStyledTextInItsStyle) {
    struct Case {
        TextStyle style;
        std::string utf8;
        std::string text;
        const char* fill;
        bool bold;
    };
    // The literals are split after \x01 and \xFF because a hex escape takes every hex digit that
    // follows and would swallow the b or c. U+0085 is well-formed UTF-8 but a control character,
    // so it is replaced too.
    const Case cases[] = {
        {TextStyle::kFacts, "C\u2084H\u2081\u2080O", "C\u2084H\u2081\u2080O", "#606060", false},
        {TextStyle::kRelation, "Isomere & <mehr>", "Isomere & <mehr>", "#606060", true},
        {TextStyle::kLabel, "a\x01" "b\xFF" "c\u0085", "a\uFFFD" "b\uFFFD" "c\uFFFD", "#000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SvgCanvas canvas(710, 692);
        canvas.StyledText(20, 240, c.utf8, c.style);
        const auto elements = SvgElements(canvas.Document());
        ASSERT_EQ(elements.size(), 1u);
        EXPECT_EQ(elements[0].ToString(), "text x=20 y=240 " + c.text);
        EXPECT_EQ(elements[0].attributes.at("dy"), std::to_string(StyleOf(c.style).ascent));
        EXPECT_EQ(elements[0].attributes.at("fill"), c.fill);
        EXPECT_EQ(elements[0].attributes.at("font-size"), "13px");
        // A style that is not bold carries no font-weight attribute at all.
        EXPECT_EQ(elements[0].attributes.count("font-weight") == 1, c.bold);
    }
}

// A heading cannot be measured here: its baseline centres the style's
// ascent and descent on its line, and it carries the line's width for a
// reader that can shrink it.
TEST(SvgCanvas, WritesAFittedHeadingWithItsLinesWidth) {
    // The line runs from y=6 over 30 pixels, so its middle is 21. The baseline lies below that by
    // half the difference of ascent and descent: 21 + 7.5 = 28.5.
    SvgCanvas canvas(710, 502);
    canvas.FittedText(30, 6, 660, 30, "2-Butins\u00e4ure", TextStyle::kHeading);
    const auto elements = SvgElements(canvas.Document());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].ToString(), "text x=30 y=28.5 2-Butins\u00e4ure");
    EXPECT_EQ(elements[0].attributes.at("data-fit-width"), "660");
    EXPECT_EQ(elements[0].attributes.at("font-size"), "22px");
    EXPECT_EQ(elements[0].attributes.at("fill"), "#000080");
    EXPECT_EQ(elements[0].attributes.at("font-weight"), "bold");
}

// SVG paints in document order, so a rectangle after the text would cover it. The raw document is
// searched because SvgElements does not report the background, as the element counts in the other
// tests show.
TEST(SvgCanvas, PaintsAWhiteBackgroundBeforeTheDrawing) {
    SvgCanvas canvas(710, 346);
    PutLabel(canvas, 0, 0, "H");
    const std::string svg = canvas.Document();
    const size_t background = svg.find("<rect x=\"0\" y=\"0\" width=\"710\" height=\"346\" fill=\"#FFFFFF\"/>");
    ASSERT_NE(background, std::string::npos);
    EXPECT_LT(background, svg.find("<text"));
}

// MoveTo writes no element, and LineTo leaves the pen at its end point: the second line starts at
// 3,4, not at 1,2.
TEST(SvgCanvas, LineStartsWhereThePenWasMoved) {
    SvgCanvas canvas(10, 10);
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    canvas.LineTo(5, 6);
    const auto elements = SvgElements(canvas.Document());
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[1].ToString(), "line x1=3 y1=4 x2=5 y2=6");
}

TEST(SvgCanvas, WritesHalfPixelCentresExactly) {
    SvgCanvas canvas(10, 10);
    canvas.Ellipse(0, 0, 3, 3);
    canvas.Ellipse(-1, 0, 0, 5);
    canvas.Ellipse(-3, -3, 0, 0);
    const std::string svg = canvas.Document();
    for (const char* element : {
             "<circle cx=\"1.5\" cy=\"1.5\" r=\"1.5\" stroke=",
             "<ellipse cx=\"-0.5\" cy=\"2.5\" rx=\"0.5\" ry=\"2.5\" stroke=",
             "<circle cx=\"-1.5\" cy=\"-1.5\" r=\"1.5\" stroke=",
         })
        EXPECT_NE(svg.find(element), std::string::npos) << element;
}

// Windows-1252 bytes going in and the escaped UTF-8 expected out. Both are std::string so that a
// NUL byte can be held.
struct Encoding {
    std::string bytes;
    std::string xml;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Encoding. Without it a failing parameter is printed as a dump of the object's memory.
void PrintTo(const Encoding& e, std::ostream* os) { *os << ::testing::PrintToString(e.bytes); }

class XmlTextEncoding : public ::testing::TestWithParam<Encoding> {};

TEST_P(XmlTextEncoding, WritesTheWindows1252Character) { EXPECT_EQ(XmlText(GetParam().bytes), GetParam().xml); }

// Each byte that has no printable character gives its own U+FFFD, so five bytes in give five out.
// This includes tab, line feed and carriage return, although XML allows them. The NUL is built
// with a count, since a plain literal would end before it.
INSTANTIATE_TEST_SUITE_P(
    Bytes, XmlTextEncoding,
    ::testing::Values(Encoding{"CH3", "CH3"}, Encoding{"<&>\"'", "&lt;&amp;&gt;&quot;&apos;"},
                      Encoding{"\xF0", "\xC3\xB0"},                    // eth, the triple-bond byte
                      Encoding{"\xE4", "\xC3\xA4"},                    // a umlaut
                      Encoding{"\x80", "\xE2\x82\xAC"},                // euro sign
                      Encoding{"\x9F", "\xC5\xB8"},                    // Y with diaeresis
                      Encoding{"\xFF", "\xC3\xBF"},                    //
                      Encoding{std::string(1, '\0'), "\xEF\xBF\xBD"},  // NUL: U+FFFD
                      Encoding{"\t\n\r\x1F\x7F", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      Encoding{"\x81\x8D\x8F\x90\x9D",  // undefined in the code page
                               "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}));

// A label of the byte zero must appear as U+FFFD and not vanish or come out empty; a dropped
// element would shift the ones after it.
TEST(SvgCanvas, KeepsTheElementOfALabelMadeOfTheByteZero) {
    SvgCanvas canvas(710, 346);
    DrawStructure(canvas, "CH(N", 30, 50);  // the nitrogen's hydrogens are read past the end
    const auto elements = SvgElements(canvas.Document());
    ASSERT_EQ(elements.size(), 9u);
    EXPECT_EQ(elements[3].text, "\xEF\xBF\xBD");
    EXPECT_EQ(elements[4].text, "\xEF\xBF\xBD");
}

// Puts each of the 256 byte values at each of the 14 positions, one position at a time, which
// makes 3584 formulas. For each, the parsed SVG must agree with the recorded calls in number,
// order and content.
TEST(SvgCanvas, MatchesTheRecordingCanvasForEveryByteString) {
    std::string formula = "CH3-CH(NH2)-CN";
    for (size_t pos = 0; pos < formula.size(); ++pos) {
        const char original = formula[pos];
        // The counter is an int because a char could never reach 256 and the loop would not end.
        for (int b = 0; b < 256; ++b) {
            formula[pos] = static_cast<char>(b);
            SvgCanvas svg(710, 346);
            DrawStructure(svg, formula, 30, 50);
            const auto elements = SvgElements(svg.Document());
            const auto calls = Draw(formula);
            // The sizes must agree before the loop below indexes both lists by the same i. ASSERT
            // also ends the test at the first mismatch, with the byte and position named.
            ASSERT_EQ(elements.size(), calls.size()) << "byte " << b << " at " << pos;
            for (size_t i = 0; i < calls.size(); ++i) ASSERT_EQ(elements[i].ToString(), ToString(calls[i]));
        }
        // Restores the byte, so that the next position is tried in an otherwise unchanged formula.
        formula[pos] = original;
    }
}

}  // namespace
}  // namespace molvana::test
