// The scene's canvas on a QPainter, with the settings of a bitmap canvas:
// font and font colour, a clear brush, a pen of width and colour. Text is
// placed by its top left corner, lines run from the pen position.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRawFont>

#include <span>
#include <string>

#include "core/scene/scene_canvas.h"

namespace molvana {

class QtCanvas final : public SceneCanvas {
public:
    explicit QtCanvas(QPaintDevice* device);
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void SetFont(const QFont& font, QColor color);
    void SetBrushClear();
    void SetPen(int width, QColor color);

    // Width of a Windows-1252 text in the current font, in pixels.
    int TextWidth(std::string_view text);

    void TextOut(int32_t x, int32_t y, std::string_view text) override;
    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

    void UseLabelFont() override;
    void UseStructurePen() override;
    void RightAlignedText(int32_t right, int32_t y, std::string_view text) override;
    void RightAlignedUtf8Text(int32_t right, int32_t y, std::string_view utf8) override;
    void StyledText(int32_t x, int32_t y, std::string_view utf8, TextStyle style) override;
    // The lines as one kept picture.
    void StyledLines(int32_t x, int32_t top, int32_t lineHeight, std::span<const std::string> lines,
                     TextStyle style) override;
    void FittedText(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view utf8,
                    TextStyle style) override;
    // The painter's transform, on top of any set before drawing.
    void ScaleAbout(int32_t x, int32_t y, double factor) override;

    // Finishes drawing; the device may then be read.
    void End();

    // The painter beneath, for a transform or render hints set before
    // drawing, or a text of the page around the picture.
    QPainter& Painter() { return painter_; }

private:
    // The glyphs of a Windows-1252 text and where each starts, from the
    // left end of the text's base line; returns the text's advance.
    qreal LayOut(const QString& characters);
    QGlyphRun GlyphRun(const QString& characters);
    // The name of a kept picture of `text` in the current font and colour,
    // drawn by way of `drawnBy`; of a text in `style`.
    std::string_view Key(std::string_view drawnBy, std::string_view text);
    std::string_view StyleKey(TextStyle style, std::string_view utf8);
    std::string_view LinesKey(TextStyle style, int32_t lineHeight, std::span<const std::string> lines);

    QPainter painter_;
    QRawFont rawFont_;
    std::string fontKey_;  // the font and its colour, naming the kept pictures
    std::string key_;      // a kept picture's name, made again for each text
    int ascent_ = 0;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
    QPoint penPosition_;
    QPen pen_;
    QColor fontColor_;
    bool scaled_ = false;
};

// An off-screen bitmap, white when created, with its canvas. Its size and
// every coordinate drawn on it are logical pixels; at a device pixel ratio
// above 1 the picture holds that many device pixels per logical one, so
// that strokes and letters come out at the screen's own resolution.
class Bitmap {
public:
    Bitmap(int width, int height, qreal devicePixelRatio = 1.0);
    int Width() const { return width_; }
    int Height() const { return height_; }
    QtCanvas& Canvas() { return canvas_; }
    // The picture, with drawing finished.
    const QImage& Image();

private:
    int width_;
    int height_;
    QImage image_;
    QtCanvas canvas_;
};

// The font of a text style (core/scene/scene_style.h), at its full size.
QFont StyleFont(TextStyle style);

// A Windows-1252 byte string as a QString.
QString FromCp1252(std::string_view bytes);

}  // namespace molvana
