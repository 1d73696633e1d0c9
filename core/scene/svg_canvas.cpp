#include "core/scene/svg_canvas.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/text/cp1252.h"
#include "core/text/utf8.h"

namespace molvana {

namespace {

void AppendNumber(std::string& out, int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Half of `twice`, exact: a whole number or one ending in ".5" (the centre
// of a rectangle with odd sides).
void AppendHalf(std::string& out, int64_t twice) {
    if (twice % 2 != 0 && twice < 0 && twice / 2 == 0) out += '-';
    AppendNumber(out, twice / 2);
    if (twice % 2 != 0) out += ".5";
}

// A number to six decimals, written with integers alone so that every
// build writes the same digits; trailing zeros are left off.
void AppendDecimal(std::string& out, double value) {
    constexpr int64_t kMillionths = 1'000'000;
    const int64_t scaled = std::llround(value * kMillionths);
    if (scaled < 0) out += '-';
    const int64_t magnitude = std::llabs(scaled);
    AppendNumber(out, magnitude / kMillionths);
    int64_t fraction = magnitude % kMillionths;
    if (fraction == 0) return;
    int digits = 6;
    while (fraction % 10 == 0) {
        fraction /= 10;
        --digits;
    }
    out += '.';
    const std::string text = std::to_string(fraction);
    out.append(static_cast<size_t>(digits) - text.size(), '0');
    out += text;
}

void AppendColour(std::string& out, Colour colour) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += '#';
    for (uint8_t part : {colour.red, colour.green, colour.blue}) {
        out += kHex[part >> 4];
        out += kHex[part & 15];
    }
}

// The attributes of a text in `style`, from the end of the position's
// value (its closing quote is the first character) on.
// A label element starts at its call's top-left corner; `dy` moves the
// letters down by the label font's ascent onto their baseline, a form every
// SVG reader honours. The family list ends in a generic family so that a
// reader without Verdana or its stand-in still draws a sans-serif face at
// the style's size.
std::string TextAttributes(TextStyle style) {
    const FontStyle font = StyleOf(style);
    std::string out = "\" font-family=\"";
    out += kFontFamily;
    out += ", '";
    out += kFontStandIn;
    out += "', sans-serif\" font-size=\"";
    AppendNumber(out, font.pixels);
    out += "px\" fill=\"";
    AppendColour(out, font.colour);
    out += '"';
    if (font.bold) out += " font-weight=\"bold\"";
    return out;
}

std::string StrokeAttributes(std::string_view extra) {
    std::string out = "\" stroke=\"";
    AppendColour(out, kStructureColour);
    out += "\" stroke-width=\"";
    AppendNumber(out, kStructurePenWidth);
    out += '"';
    out += extra;
    out += " fill=\"none\"/>\n";
    return out;
}

const std::string kTextStyle = TextAttributes(TextStyle::kLabel);
const std::string kStrokeStyle = StrokeAttributes("");
// A line ends as the window's pen ends it (QtCanvas::SetPen): square, half
// the stroke's width beyond its end point. Every line is an element of its
// own, so there are no joins to match.
const std::string kLineStyle = StrokeAttributes(" stroke-linecap=\"square\"");

}  // namespace

void AppendXmlText(std::string& out, std::string_view bytes) {
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
            case '&': out += "&amp;"; continue;
            case '<': out += "&lt;"; continue;
            case '>': out += "&gt;"; continue;
            case '"': out += "&quot;"; continue;
            case '\'': out += "&apos;"; continue;
            default: break;
        }
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
            continue;
        }
        const bool control = byte < 0x20 || byte == 0x7F;
        AppendUtf8(out, control ? char32_t{0xFFFD} : Cp1252ToCodePoint(byte).value_or(0xFFFD));
    }
}

void AppendXmlUtf8(std::string& out, std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const std::optional<Utf8Character> character = DecodeUtf8At(utf8, i);
        if (!character) {
            AppendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        if (character->codePoint < 0x80) {
            AppendXmlText(out, utf8.substr(i, 1));
        } else {
            const bool control = character->codePoint < 0xA0;
            if (control) AppendUtf8(out, 0xFFFD);
            else out.append(utf8.substr(i, character->length));
        }
        i += character->length;
    }
}

std::string XmlText(std::string_view bytes) {
    std::string out;
    AppendXmlText(out, bytes);
    return out;
}

SvgCanvas::SvgCanvas(int32_t width, int32_t height) : width_(width), height_(height) {}

void SvgCanvas::Text(int32_t x, int32_t y, std::string_view text, std::string_view anchor) {
    body_ += "<text x=\"";
    AppendNumber(body_, x);
    body_ += "\" y=\"";
    AppendNumber(body_, y);
    body_ += "\" dy=\"";
    AppendNumber(body_, kSvgLabelAscent);
    body_ += kTextStyle;
    if (!anchor.empty()) {
        body_ += " text-anchor=\"";
        body_ += anchor;
        body_ += '"';
    }
    body_ += '>';
    AppendXmlText(body_, text);
    body_ += "</text>\n";
}

void SvgCanvas::TextOut(int32_t x, int32_t y, std::string_view text) { Text(x, y, text, {}); }

void SvgCanvas::RightAlignedText(int32_t right, int32_t y, std::string_view text) { Text(right, y, text, "end"); }

void SvgCanvas::RightAlignedUtf8Text(int32_t right, int32_t y, std::string_view utf8) {
    body_ += "<text x=\"";
    AppendNumber(body_, right);
    body_ += "\" y=\"";
    AppendNumber(body_, y);
    body_ += "\" dy=\"";
    AppendNumber(body_, kSvgLabelAscent);
    body_ += kTextStyle;
    body_ += " text-anchor=\"end\">";
    AppendXmlUtf8(body_, utf8);
    body_ += "</text>\n";
}

void SvgCanvas::StyledText(int32_t x, int32_t y, std::string_view utf8, TextStyle style) {
    body_ += "<text x=\"";
    AppendNumber(body_, x);
    body_ += "\" y=\"";
    AppendNumber(body_, y);
    body_ += "\" dy=\"";
    AppendNumber(body_, StyleOf(style).ascent);
    body_ += TextAttributes(style);
    body_ += '>';
    AppendXmlUtf8(body_, utf8);
    body_ += "</text>\n";
}

// SVG cannot measure a text, so the element carries its line's width for
// the reader that can (the browser page shrinks a heading wider than that);
// its baseline is where the line's height centres the style's ascent and
// descent.
void SvgCanvas::FittedText(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view utf8,
                           TextStyle style) {
    const FontStyle font = StyleOf(style);
    body_ += "<text x=\"";
    AppendNumber(body_, x);
    body_ += "\" y=\"";
    AppendHalf(body_, 2 * int64_t{y} + height - font.ascent - font.descent + 2 * int64_t{font.ascent});
    body_ += TextAttributes(style);
    body_ += " data-fit-width=\"";
    AppendNumber(body_, width);
    body_ += "\">";
    AppendXmlUtf8(body_, utf8);
    body_ += "</text>\n";
}

void SvgCanvas::ScaleAbout(int32_t x, int32_t y, double factor) {
    if (inScaledGroup_) body_ += "</g>\n";
    inScaledGroup_ = factor != 1;
    if (!inScaledGroup_) return;
    body_ += "<g transform=\"matrix(";
    AppendDecimal(body_, factor);
    body_ += " 0 0 ";
    AppendDecimal(body_, factor);
    body_ += ' ';
    AppendDecimal(body_, x * (1 - factor));
    body_ += ' ';
    AppendDecimal(body_, y * (1 - factor));
    body_ += ")\">\n";
}

void SvgCanvas::MoveTo(int32_t x, int32_t y) {
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::LineTo(int32_t x, int32_t y) {
    body_ += "<line x1=\"";
    AppendNumber(body_, penX_);
    body_ += "\" y1=\"";
    AppendNumber(body_, penY_);
    body_ += "\" x2=\"";
    AppendNumber(body_, x);
    body_ += "\" y2=\"";
    AppendNumber(body_, y);
    body_ += kLineStyle;
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t w = std::llabs(int64_t{x2} - x1);
    const int64_t h = std::llabs(int64_t{y2} - y1);
    body_ += w == h ? "<circle cx=\"" : "<ellipse cx=\"";
    AppendHalf(body_, int64_t{x1} + x2);
    body_ += "\" cy=\"";
    AppendHalf(body_, int64_t{y1} + y2);
    if (w == h) {
        body_ += "\" r=\"";
        AppendHalf(body_, w);
    } else {
        body_ += "\" rx=\"";
        AppendHalf(body_, w);
        body_ += "\" ry=\"";
        AppendHalf(body_, h);
    }
    body_ += kStrokeStyle;
}

std::string SvgCanvas::Document() const {
    std::string size;
    AppendNumber(size, width_);
    const size_t widthEnd = size.size();
    AppendNumber(size, height_);
    const std::string_view w = std::string_view(size).substr(0, widthEnd);
    const std::string_view h = std::string_view(size).substr(widthEnd);

    std::string document;
    document.reserve(body_.size() + 320);
    document += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    document += w;
    document += "\" height=\"";
    document += h;
    document += "\" viewBox=\"0 0 ";
    document += w;
    document += ' ';
    document += h;
    // The background is an element of its own, painted first: not every
    // reader paints a style on the root element.
    document += "\" xml:space=\"preserve\">\n<rect x=\"0\" y=\"0\" width=\"";
    document += w;
    document += "\" height=\"";
    document += h;
    document += "\" fill=\"#FFFFFF\"/>\n";
    document += body_;
    if (inScaledGroup_) document += "</g>\n";
    document += "</svg>\n";
    return document;
}

}  // namespace molvana
