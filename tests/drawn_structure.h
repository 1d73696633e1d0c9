// A recorded drawing read back as a reader of the picture sees it: labels by
// the ink of their letters in the window's label font, bond strokes, and
// benzene rings (a circle inside a hexagon of six strokes) with the six
// carbons at the hexagon's corners.
#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "qt/qt_canvas.h"
#include "recording_canvas.h"

namespace molvana::test {

struct Label {
    QRect letters;  // the ink of its letters
    std::string text;
};

struct Segment {
    int x1, y1, x2, y2;
};

struct Ring {
    QPoint centre;
    std::vector<QPoint> corners;      // the six carbons
    std::vector<size_t> edgeStrokes;  // indices into Drawing::strokes
};

struct Drawing {
    // A lower-case letter drawn right after a capital on its line, as the
    // "l" of "Cl" in "CH(Cl)", belongs to the capital's label.
    std::vector<Label> labels;
    // A stroke drawn twice on the same pixels, or one pixel beside itself,
    // counts once; one that goes on in line from where another ends is one
    // stroke with it, as the pen draws them (a longer bond in two pieces).
    std::vector<Segment> strokes;
    std::vector<Ring> rings;
};

inline double Distance(QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); }

// From a point to the nearest pixel of a rectangle; 0 inside it.
inline double Distance(QPoint p, const QRect& r) {
    const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const int dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return std::hypot(double(dx), double(dy));
}

// Between the nearest pixels of two rectangles; 0 when they meet.
inline double Gap(const QRect& a, const QRect& b) {
    const int dx = std::max({a.left() - b.right(), 0, b.left() - a.right()});
    const int dy = std::max({a.top() - b.bottom(), 0, b.top() - a.bottom()});
    return std::hypot(double(dx), double(dy));
}

// A ring's hexagon has its corners 40 pixels from the circle's centre
// (sideways) or about 40 (up and down).
inline bool IsHexagonEdge(const Segment& s, QPoint centre) {
    const auto nearCorner = [&](int x, int y) { return std::abs(Distance(QPoint(x, y), centre) - 40.0) <= 2.0; };
    return nearCorner(s.x1, s.y1) && nearCorner(s.x2, s.y2);
}

inline bool SameStroke(const Segment& a, const Segment& b) {
    const auto near = [](int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) <= 1 && std::abs(y1 - y2) <= 1; };
    return (near(a.x1, a.y1, b.x1, b.y1) && near(a.x2, a.y2, b.x2, b.y2)) ||
           (near(a.x1, a.y1, b.x2, b.y2) && near(a.x2, a.y2, b.x1, b.y1));
}

// `b` going on in line from where `a` ends, in the same direction.
inline bool GoesOnInLine(const Segment& a, const Segment& b) {
    const long ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
    return b.x1 == a.x2 && b.y1 == a.y2 && ax * by == ay * bx && ax * bx + ay * by > 0;
}

// The label whose letters end just left of `letters` on the same line.
inline Label* CapitalBefore(std::vector<Label>& labels, const QRect& letters) {
    for (Label& label : labels) {
        const int gap = letters.left() - label.letters.right();
        if (gap > 0 && gap <= 10 && std::abs(label.letters.center().y() - letters.center().y()) <= 3 &&
            !label.text.empty() && label.text.back() >= 'A' && label.text.back() <= 'Z')
            return &label;
    }
    return nullptr;
}

inline Drawing ReadDrawing(const std::vector<Call>& calls, const QFontMetrics& metrics) {
    Drawing drawing;
    std::vector<QPoint> centres;
    for (const Call& call : calls) {
        if (call.kind == Call::Kind::Text) {
            QRect ink = metrics.tightBoundingRect(FromCp1252(call.text));
            if (ink.isEmpty()) continue;
            ink.translate(call.a, call.b + metrics.ascent());
            const bool lowerCase = call.text.front() >= 'a' && call.text.front() <= 'z';
            if (Label* capital = lowerCase ? CapitalBefore(drawing.labels, ink) : nullptr) {
                capital->letters = capital->letters.united(ink);
                capital->text += call.text;
            } else {
                drawing.labels.push_back({ink, call.text});
            }
        } else if (call.kind == Call::Kind::Line) {
            const Segment stroke{call.a, call.b, call.c, call.d};
            if (std::any_of(drawing.strokes.begin(), drawing.strokes.end(),
                            [&](const Segment& s) { return SameStroke(s, stroke); }))
                continue;
            const auto before = std::find_if(drawing.strokes.begin(), drawing.strokes.end(),
                                             [&](const Segment& s) { return GoesOnInLine(s, stroke); });
            const auto after = std::find_if(drawing.strokes.begin(), drawing.strokes.end(),
                                            [&](const Segment& s) { return GoesOnInLine(stroke, s); });
            if (before != drawing.strokes.end()) {
                before->x2 = stroke.x2;
                before->y2 = stroke.y2;
            } else if (after != drawing.strokes.end()) {
                after->x1 = stroke.x1;
                after->y1 = stroke.y1;
            } else {
                drawing.strokes.push_back(stroke);
            }
        } else {
            centres.emplace_back((call.a + call.c) / 2, (call.b + call.d) / 2);
        }
    }
    for (const QPoint centre : centres) {
        Ring ring{centre, {}, {}};
        for (size_t i = 0; i < drawing.strokes.size(); ++i) {
            const Segment& s = drawing.strokes[i];
            if (!IsHexagonEdge(s, centre)) continue;
            ring.edgeStrokes.push_back(i);
            for (const QPoint end : {QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)})
                if (std::none_of(ring.corners.begin(), ring.corners.end(), [&](QPoint c) { return c == end; }))
                    ring.corners.push_back(end);
        }
        drawing.rings.push_back(std::move(ring));
    }
    return drawing;
}

}  // namespace molvana::test
