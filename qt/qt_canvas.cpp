#include "qt/qt_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/text/cp1252.h"
#include "qt/fonts.h"
#include "qt/stamps.h"

namespace molvana {

namespace {

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

// Glyphs reach a little past the boxes their font gives them where they are
// smoothed at their edges.
constexpr int kGlyphOverhang = 2;

QRect Reach(const QRectF& box) {
    return box.toAlignedRect().adjusted(-kGlyphOverhang, -kGlyphOverhang, kGlyphOverhang, kGlyphOverhang);
}

QString FromUtf8(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

QFont StyleFont(TextStyle style) {
    const FontStyle font = StyleOf(style);
    return MakeFont(QString::fromUtf8(kFontFamily.data(), static_cast<qsizetype>(kFontFamily.size())), font.pixels,
                    font.bold);
}

namespace {

// The ascent of a style's font. The installed fonts do not change while the
// program runs (fonts.cpp), so it is asked of the font once.
int StyleAscent(TextStyle style) {
    thread_local std::array<int, 8> ascents = [] {
        std::array<int, 8> unknown{};
        unknown.fill(-1);
        return unknown;
    }();
    int& ascent = ascents.at(static_cast<size_t>(style));
    if (ascent < 0) ascent = QFontMetrics(StyleFont(style)).ascent();
    return ascent;
}

}  // namespace

QString FromCp1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char byte : bytes) {
        *out++ = byte < 0x80 ? QChar(byte) : QChar(static_cast<char16_t>(Cp1252ToCodePoint(byte).value_or(U'\uFFFD')));
    }
    return text;
}

QtCanvas::QtCanvas(QPaintDevice* device) : painter_(device) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    SetPen(1, Qt::black);
    SetBrushClear();
    fontColor_ = Qt::black;
}

void QtCanvas::SetFont(const QFont& font, QColor color) {
    painter_.setFont(font);
    rawFont_ = QRawFont::fromFont(font);
    ascent_ = painter_.fontMetrics().ascent();
    fontColor_ = color;
    fontKey_ = (font.key() + QLatin1Char(' ') + QString::number(color.rgba(), 16) + QLatin1Char(' ')).toStdString();
}

void QtCanvas::SetBrushClear() { painter_.setBrush(Qt::NoBrush); }

void QtCanvas::SetPen(int width, QColor color) {
    // Square ends, half the width beyond each end point, as the SVG canvas
    // ends its lines: on a 2-pixel line they differ from the platform's round
    // ends by at most a corner pixel, and Qt draws them as a plain polygon
    // rather than a curved path. Round joins, as the platform's pens have.
    pen_ = QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
    painter_.setPen(pen_);
}

// Labels and captions are short runs of Latin letters, digits and signs that
// need no shaping: each character's glyph follows the one before it by its
// advance. This skips the text layout engine, which costs more than the
// drawing itself.
qreal QtCanvas::LayOut(const QString& characters) {
    glyphs_ = rawFont_.glyphIndexesForString(characters);
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(glyphs_);
    positions_.resize(glyphs_.size());
    qreal pen = 0;
    for (qsizetype i = 0; i < glyphs_.size(); ++i) {
        positions_[i] = QPointF(pen, 0);
        pen += advances[i].x();
    }
    return pen;
}

int QtCanvas::TextWidth(std::string_view text) {
    return static_cast<int>(std::lround(LayOut(FromCp1252(text))));
}

QGlyphRun QtCanvas::GlyphRun(const QString& characters) {
    LayOut(characters);
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    return run;
}

std::string_view QtCanvas::Key(std::string_view drawnBy, std::string_view text) {
    key_.assign(fontKey_).append(drawnBy).append(text);
    return key_;
}

std::string_view QtCanvas::StyleKey(TextStyle style, std::string_view utf8) {
    key_.assign("style ").append(std::to_string(static_cast<int>(style))).append(" ").append(utf8);
    return key_;
}

std::string_view QtCanvas::LinesKey(TextStyle style, int32_t lineHeight, std::span<const std::string> lines) {
    key_.assign("lines ").append(std::to_string(static_cast<int>(style))).append(" ");
    key_.append(std::to_string(lineHeight));
    // Each line's length before it, so that no two blocks share a name.
    for (const std::string& line : lines) key_.append(" ").append(std::to_string(line.size())).append(":").append(line);
    return key_;
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    if (!rawFont_.isValid()) return;
    // Qt draws text with the pen and from the base line; the canvas draws it
    // in the font colour from the top of the character cell.
    DrawTextKept(
        painter_, Key("glyphs ", text), QPoint(x, y + ascent_),
        [&] { return Reach(GlyphRun(FromCp1252(text)).boundingRect()); },
        [&](QPainter& painter, QPoint origin) {
            painter.setPen(fontColor_);
            painter.drawGlyphRun(origin, GlyphRun(FromCp1252(text)));
            painter.setPen(pen_);
        });
}

void QtCanvas::UseLabelFont() {
    SetFont(StyleFont(TextStyle::kLabel), ToQColor(StyleOf(TextStyle::kLabel).colour));
    SetBrushClear();
}

void QtCanvas::UseStructurePen() { SetPen(kStructurePenWidth, ToQColor(kStructureColour)); }

// Qt's own text layout here: these lines are UTF-8 with characters beyond
// Windows-1252 (the subscript digits), and few.
void QtCanvas::StyledText(int32_t x, int32_t y, std::string_view utf8, TextStyle style) {
    const QString text = FromUtf8(utf8);
    painter_.save();
    DrawTextKept(
        painter_, StyleKey(style, utf8), QPoint(x, y + StyleAscent(style)),
        [&] { return Reach(QFontMetrics(StyleFont(style)).boundingRect(text)); },
        [&](QPainter& painter, QPoint origin) {
            painter.setFont(StyleFont(style));
            painter.setPen(ToQColor(StyleOf(style).colour));
            painter.drawText(origin, text);
        });
    painter_.restore();
}

// A Steckbrief block is drawn line by line onto white as one picture, so
// that a paint copies it in one go rather than looking up and copying each
// of its lines.
void QtCanvas::StyledLines(int32_t x, int32_t top, int32_t lineHeight, std::span<const std::string> lines,
                           TextStyle style) {
    painter_.save();
    DrawTextKept(
        painter_, LinesKey(style, lineHeight, lines), QPoint(x, top + StyleAscent(style)),
        [&] {
            const QFontMetrics metrics(StyleFont(style));
            QRect reach;
            int down = 0;
            for (const std::string& line : lines) {
                reach |= Reach(metrics.boundingRect(FromUtf8(line))).translated(0, down);
                down += lineHeight;
            }
            return reach;
        },
        [&](QPainter& painter, QPoint origin) {
            painter.setFont(StyleFont(style));
            painter.setPen(ToQColor(StyleOf(style).colour));
            for (const std::string& line : lines) {
                painter.drawText(origin, FromUtf8(line));
                origin.ry() += lineHeight;
            }
        });
    painter_.restore();
}

void QtCanvas::FittedText(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view utf8,
                          TextStyle style) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QFont font = StyleFont(style);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance > width) {
        const int pixels = StyleOf(style).pixels;
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(pixels * width / advance))));
    }
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(ToQColor(StyleOf(style).colour));
    painter_.drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter_.restore();
}

void QtCanvas::RightAlignedText(int32_t right, int32_t y, std::string_view text) {
    TextOut(right - TextWidth(text), y, text);
}

void QtCanvas::RightAlignedUtf8Text(int32_t right, int32_t y, std::string_view utf8) {
    const QString text = FromUtf8(utf8);
    const int width = painter_.fontMetrics().horizontalAdvance(text);
    DrawTextKept(
        painter_, Key("text ", utf8), QPoint(right - width, y + ascent_),
        [&] { return Reach(painter_.fontMetrics().boundingRect(text)); },
        [&](QPainter& painter, QPoint origin) {
            painter.setPen(fontColor_);
            painter.setFont(painter_.font());
            painter.drawText(origin, text);
            painter.setPen(pen_);
        });
}

void QtCanvas::ScaleAbout(int32_t x, int32_t y, double factor) {
    if (scaled_) painter_.restore();
    scaled_ = factor != 1;
    if (!scaled_) return;
    painter_.save();
    // A pen under a pixel wide is drawn by coverage, so that every stroke
    // of the smaller structure keeps one weight.
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.translate(x, y);
    painter_.scale(factor, factor);
    painter_.translate(-x, -y);
}

void QtCanvas::MoveTo(int32_t x, int32_t y) { penPosition_ = QPoint(x, y); }

void QtCanvas::LineTo(int32_t x, int32_t y) {
    const QPoint to(x, y);
    DrawLineKept(painter_, penPosition_, to);
    penPosition_ = to;
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawEllipseKept(painter_, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
}

void QtCanvas::End() {
    if (scaled_) ScaleAbout(0, 0, 1);
    if (painter_.isActive()) painter_.end();
}

namespace {

QImage WhiteImage(int width, int height, qreal devicePixelRatio) {
    if (!(devicePixelRatio > 0)) devicePixelRatio = 1.0;
    QImage image(static_cast<int>(std::ceil(width * devicePixelRatio)),
                 static_cast<int>(std::ceil(height * devicePixelRatio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    return image;
}

}  // namespace

Bitmap::Bitmap(int width, int height, qreal devicePixelRatio)
    : width_(width), height_(height), image_(WhiteImage(width, height, devicePixelRatio)), canvas_(&image_) {}

const QImage& Bitmap::Image() {
    canvas_.End();
    return image_;
}

}  // namespace molvana
