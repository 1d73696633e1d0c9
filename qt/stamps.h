// Pictures of texts and strokes kept from an earlier paint. A paint draws
// the same few labels, captions, Steckbrief lines, bonds and ring circles
// again and again, and blending each glyph's coverage into the bitmap or
// stroking each bond costs more than the rest of the paint together; a kept
// picture is copied instead. A copy is made only where it gives the very
// pixels drawing would: on a 32-bit RGB image drawn at whole pixels with
// nothing that changes where or how a picture lands (no scale, clip,
// opacity or composition mode), for a text only where the image beneath is
// still white (its picture was drawn on white), for a stroke only when it is
// drawn without antialiasing in an opaque pen (each of its pixels is then
// the pen's colour, whatever lay beneath). Everywhere else the painter
// draws as before.
//
// Each thread keeps its own pictures; a text or stroke gets one the second
// time it is drawn, so that a paint of what was never drawn before, such
// as the window's first, costs no more than it did.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <functional>
#include <string_view>

namespace molvana {

// Draws a text: `draw` draws it with its origin at the point it is given,
// setting the painter's font and pen itself; `key` names everything that
// decides its pixels (text, font, colour, how it is laid out), and `reach`
// gives, relative to the origin, a rectangle holding every pixel its glyphs
// can touch (asked only when a picture is made). A picture is copied only
// where every pixel the text changes, and each pixel beside those, is white.
void DrawTextKept(QPainter& painter, std::string_view key, QPoint origin, const std::function<QRect()>& reach,
                  const std::function<void(QPainter&, QPoint)>& draw);

// painter.drawEllipse(bounds) and painter.drawLine(from, to) with the
// painter's pen and brush.
void DrawEllipseKept(QPainter& painter, QRect bounds);
void DrawLineKept(QPainter& painter, QPoint from, QPoint to);

}  // namespace molvana
