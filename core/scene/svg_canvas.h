// A canvas that writes SVG: a white background, then each text, line or
// ellipse as one element, in call order, in the styles of scene_style.h.
// A label is Verdana 10 pt (13 pixels) in black, placed by its top-left
// corner; strokes are blue, 2 pixels wide, without fill.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scene/scene_canvas.h"

namespace molvana {

// The ascent of the window's label font (13 pixels of DejaVu Sans, the
// stand-in for Verdana): the distance from a label's top to its baseline.
inline constexpr int32_t kSvgLabelAscent = StyleOf(TextStyle::kLabel).ascent;

class SvgCanvas final : public SceneCanvas {
public:
    SvgCanvas(int32_t width, int32_t height);

    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

    // Fonts and pens are fixed in the document's styles.
    void UseLabelFont() override {}
    void UseStructurePen() override {}
    void RightAlignedText(int32_t right, int32_t y, std::string_view text) override;
    void RightAlignedUtf8Text(int32_t right, int32_t y, std::string_view utf8) override;
    void StyledText(int32_t x, int32_t y, std::string_view utf8, TextStyle style) override;
    void FittedText(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view utf8,
                    TextStyle style) override;
    // A group whose transform scales its elements, closed by the next call.
    void ScaleAbout(int32_t x, int32_t y, double factor) override;

    // The complete document.
    std::string Document() const;

private:
    void Text(int32_t x, int32_t y, std::string_view text, std::string_view anchor);

    int32_t width_;
    int32_t height_;
    int32_t penX_ = 0;
    int32_t penY_ = 0;
    std::string body_;
    bool inScaledGroup_ = false;
};

// Windows-1252 bytes as XML character data: escaped, and every control byte
// (which XML cannot carry) and undefined byte written as U+FFFD.
std::string XmlText(std::string_view bytes);
void AppendXmlText(std::string& out, std::string_view bytes);
// UTF-8 as XML character data: escaped, and every control character and
// ill-formed byte written as U+FFFD.
void AppendXmlUtf8(std::string& out, std::string_view utf8);

}  // namespace molvana
