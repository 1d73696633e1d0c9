/*
 * Collects drawing calls as SVG elements in one growing string and wraps them in a complete
 * document on request. Elements appear in call order, so later ones lie on top. Lines run from a
 * remembered pen position, which MoveTo sets and LineTo moves on; text is taken as Windows-1252
 * bytes and escaped on the way in.
 */
#include "render/svg_canvas.h"

#include <cstdlib>

#include "render/cp1252.h"

namespace molvana {

namespace {

constexpr const char* kTextStyle =
    "font-family=\"Verdana, 'DejaVu Sans', sans-serif\" font-size=\"10pt\" fill=\"#000000\" "
    "dominant-baseline=\"text-before-edge\"";
constexpr const char* kStrokeStyle = "stroke=\"#0000FF\" stroke-width=\"2\" fill=\"none\"";

std::string Num(int64_t v) { return std::to_string(v); }

// Half-pixel values for an ellipse centre of a rectangle with odd sides.
std::string Half(int64_t twice) {
    // Division drops the fraction towards zero, so -3 gives "-1" and then "-1.5", while -1 gives
    // "0" and would lose its sign without the "-0" below.
    std::string s = std::to_string(twice / 2);
    if (twice % 2 != 0) {
        if (twice < 0 && twice / 2 == 0) s = "-0";
        s += ".5";
    }
    return s;
}

}  // namespace

std::string XmlText(std::string_view bytes) {
    std::string out;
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
        // XML 1.0 forbids most control characters even when escaped, so they are replaced, tab and
        // line breaks included.
        const bool control = byte < 0x20 || byte == 0x7F;
        AppendUtf8(out, control ? char32_t{0xFFFD} : Cp1252ToCodePoint(byte).value_or(0xFFFD));
    }
    return out;
}

SvgCanvas::SvgCanvas(int32_t width, int32_t height) : width_(width), height_(height) {}

void SvgCanvas::Text(int32_t x, int32_t y, std::string_view text, const char* anchor) {
    body_ += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" " + kTextStyle;
    // The anchor goes in unescaped, so it must be a plain SVG keyword; null leaves the default,
    // which starts the text at x.
    if (anchor) body_ += std::string(" text-anchor=\"") + anchor + "\"";
    body_ += ">" + XmlText(text) + "</text>\n";
}

void SvgCanvas::TextOut(int32_t x, int32_t y, std::string_view text) { Text(x, y, text, nullptr); }

void SvgCanvas::RightAlignedText(int32_t right, int32_t y, std::string_view text) { Text(right, y, text, "end"); }

void SvgCanvas::MoveTo(int32_t x, int32_t y) {
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::LineTo(int32_t x, int32_t y) {
    body_ += "<line x1=\"" + Num(penX_) + "\" y1=\"" + Num(penY_) + "\" x2=\"" + Num(x) + "\" y2=\"" + Num(y) +
             "\" " + kStrokeStyle + "/>\n";
    penX_ = x;
    penY_ = y;
}

void SvgCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Widening before the subtraction keeps corners that lie far apart from overflowing, and the
    // absolute value lets them come in any order. Corners (10, 20) and (15, 25) give a circle at
    // 12.5, 22.5 with radius 2.5.
    const int64_t w = std::llabs(int64_t{x2} - x1);
    const int64_t h = std::llabs(int64_t{y2} - y1);
    const std::string cx = Half(int64_t{x1} + x2);
    const std::string cy = Half(int64_t{y1} + y2);
    if (w == h) {
        body_ += "<circle cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + Half(w) + "\" " + kStrokeStyle + "/>\n";
    } else {
        body_ += "<ellipse cx=\"" + cx + "\" cy=\"" + cy + "\" rx=\"" + Half(w) + "\" ry=\"" + Half(h) + "\" " +
                 kStrokeStyle + "/>\n";
    }
}

std::string SvgCanvas::Document() const {
    const std::string w = Num(width_);
    const std::string h = Num(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\" style=\"background-color:#FFFFFF\" xml:space=\"preserve\">\n" + body_ + "</svg>\n";
}

}  // namespace molvana
