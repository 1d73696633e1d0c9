#include "qt/stamps.h"

#include <QImage>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace molvana {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
// Pixels around a picture in which drawing it is watched for ink that
// would be left out; a picture with any is never copied.
constexpr int kWatchedMargin = 3;
// Every thread's pictures together stay below this; past it they are all
// forgotten and made again as paints need them.
constexpr size_t kKeptBytes = 4 * 1024 * 1024;

// One row's run of pixels of a picture, from its top left corner.
struct Run {
    int y;
    int left;
    int length;
    QRgb colour;  // a stroke's; a text's pixels are in its picture
};

// A text drawn on white, and the pixels it may change: those it made
// other than white, with the pixels beside them, where the faintest edge
// of a glyph may round to white on white but not on a darker ground; one
// run a row.
struct TextPicture {
    QImage pixels;
    QPoint offset;  // of the picture's top left corner from the text's origin
    std::vector<Run> ink;
    bool usable = false;
};

// A stroke is named by its shape (a circle's bounds or a line's run from
// its start) and the pen; the same stroke at another whole-pixel place sets
// the same pixels moved there.
enum class StrokeShape { kEllipse, kLine };

struct StrokeKey {
    StrokeShape shape;
    QPoint extent;  // a circle's width and height; a line's end from its start
    qreal penWidth;
    QRgb colour;
    Qt::PenCapStyle cap;
    Qt::PenJoinStyle join;
    bool operator==(const StrokeKey&) const = default;
};

// The pixels a stroke sets, each to the pen's colour.
struct StrokePicture {
    StrokeKey key;
    std::vector<Run> runs;  // from the stroke's origin
    QRect reach;            // every pixel set, from the same point
    bool usable = false;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct KeptPictures {
    std::unordered_map<std::string, TextPicture, StringHash, std::equal_to<>> texts;
    std::unordered_map<std::string, bool, StringHash, std::equal_to<>> textsSeenOnce;
    std::vector<StrokePicture> strokes;
    std::vector<StrokeKey> strokesSeenOnce;
    size_t bytes = 0;

    void Clear() {
        texts.clear();
        textsSeenOnce.clear();
        strokes.clear();
        strokesSeenOnce.clear();
        bytes = 0;
    }
    void Count(size_t added) {
        if (bytes + added > kKeptBytes) Clear();
        bytes += added;
    }
};

KeptPictures& Kept() {
    thread_local KeptPictures kept;
    return kept;
}

// The image a kept picture may be copied into, or nullptr.
QImage* CopyTarget(QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->format() != QImage::Format_RGB32 || !image->isDetached()) return nullptr;
    if (!painter.deviceTransform().isIdentity() || painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

QImage FilledImage(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Appends (x, y) to `runs`, joining it to the last run where it follows it.
void AddPixel(std::vector<Run>& runs, int x, int y, QRgb colour) {
    if (!runs.empty()) {
        Run& last = runs.back();
        if (last.y == y && last.left + last.length == x && last.colour == colour) {
            ++last.length;
            return;
        }
    }
    runs.push_back({y, x, 1, colour});
}

TextPicture MakeTextPicture(const QPainter& painter, QRect reach,
                            const std::function<void(QPainter&, QPoint)>& draw) {
    const QRect watched = reach.adjusted(-kWatchedMargin, -kWatchedMargin, kWatchedMargin, kWatchedMargin);
    QImage drawn = FilledImage(watched.size(), kWhite);
    {
        QPainter onWhite(&drawn);
        onWhite.setRenderHints(painter.renderHints());
        draw(onWhite, -watched.topLeft());
    }
    const QRect inner = reach.translated(-watched.topLeft());
    // The ink's pixels and those beside them must lie within `reach`.
    const QRect inkRoom = inner.adjusted(1, 1, -1, -1);
    TextPicture picture;
    picture.offset = reach.topLeft();
    picture.pixels = drawn.copy(inner);
    picture.usable = true;
    std::vector<bool> changed(static_cast<size_t>(inner.width() * inner.height()), false);
    for (int y = 0; y < watched.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < watched.width(); ++x) {
            if (row[x] == kWhite) continue;
            if (!inkRoom.contains(x, y)) {
                picture.usable = false;
                return picture;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    changed[static_cast<size_t>((y + dy - inner.top()) * inner.width() + x + dx - inner.left())] = true;
        }
    }
    // One run a row, from its first changed pixel to its last: the few
    // pixels between them that the text leaves alone are white in the
    // picture, and are copied only where they are white beneath.
    for (int y = 0; y < inner.height(); ++y) {
        const auto first = changed.begin() + y * inner.width();
        const auto last = first + inner.width();
        const auto left = std::find(first, last, true);
        if (left == last) continue;
        const auto right = std::find(std::make_reverse_iterator(last), std::make_reverse_iterator(left), true).base();
        picture.ink.push_back({y, static_cast<int>(left - first), static_cast<int>(right - left), kWhite});
    }
    return picture;
}

// Copies the text's ink where every pixel of it is still white beneath.
bool CopyOntoWhite(QImage& target, const TextPicture& picture, QPoint at) {
    if (!target.rect().contains(QRect(at, picture.pixels.size()))) return false;
    const qsizetype rowBytes = target.bytesPerLine();
    uchar* const bits = target.bits() + at.y() * rowBytes + at.x() * static_cast<qsizetype>(sizeof(QRgb));
    const auto beneath = [bits, rowBytes](const Run& run) {
        return reinterpret_cast<QRgb*>(bits + run.y * rowBytes) + run.left;
    };
    // White has every bit set, so the pixels are all white where every bit
    // survives and-ing them together.
    QRgb together = kWhite;
    for (const Run& run : picture.ink) {
        const QRgb* pixels = beneath(run);
        for (int i = 0; i < run.length; ++i) together &= pixels[i];
    }
    if (together != kWhite) return false;
    for (const Run& run : picture.ink) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.pixels.constScanLine(run.y)) + run.left;
        std::copy(from, from + run.length, beneath(run));
    }
    return true;
}

void DrawStroke(QPainter& painter, const StrokeKey& key, QPoint origin) {
    if (key.shape == StrokeShape::kEllipse) {
        painter.drawEllipse(QRect(origin, QSize(key.extent.x(), key.extent.y())));
    } else {
        painter.drawLine(origin, origin + key.extent);
    }
}

// The stroke drawn on white and on black: a pixel that differs from its
// ground sets the same colour on both, or the stroke blends and is never
// copied.
StrokePicture MakeStrokePicture(const QPainter& painter, const StrokeKey& key) {
    const int margin = static_cast<int>(std::ceil(key.penWidth)) + kWatchedMargin;
    const QPoint low(std::min(0, key.extent.x()), std::min(0, key.extent.y()));
    const QPoint high(std::max(0, key.extent.x()), std::max(0, key.extent.y()));
    const QSize watched(high.x() - low.x() + 2 * margin + 1, high.y() - low.y() + 2 * margin + 1);
    const QPoint origin = QPoint(margin, margin) - low;
    QImage onWhite = FilledImage(watched, kWhite);
    QImage onBlack = FilledImage(watched, kBlack);
    for (QImage* image : {&onWhite, &onBlack}) {
        QPainter stroke(image);
        stroke.setRenderHints(painter.renderHints());
        stroke.setPen(painter.pen());
        stroke.setBrush(painter.brush());
        DrawStroke(stroke, key, origin);
    }
    StrokePicture picture{key, {}, {}, true};
    const QRect inside = QRect(QPoint(0, 0), watched).adjusted(1, 1, -1, -1);
    for (int y = 0; y < watched.height(); ++y) {
        const auto* white = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const auto* black = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        for (int x = 0; x < watched.width(); ++x) {
            if (white[x] == kWhite && black[x] == kBlack) continue;
            if (white[x] != black[x] || !inside.contains(x, y)) picture.usable = false;
            const QPoint at = QPoint(x, y) - origin;
            AddPixel(picture.runs, at.x(), at.y(), white[x]);
            picture.reach |= QRect(at, QSize(1, 1));
        }
    }
    return picture;
}

// Draws a stroke from its kept picture where it may.
void DrawStrokeKept(QPainter& painter, StrokeShape shape, QPoint origin, QPoint extent) {
    QImage* target = CopyTarget(painter);
    const QPen& pen = painter.pen();
    const StrokeKey key{shape, extent, pen.widthF(), pen.color().rgba(), pen.capStyle(), pen.joinStyle()};
    if (target == nullptr || painter.testRenderHint(QPainter::Antialiasing) || pen.style() != Qt::SolidLine ||
        pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255 ||
        painter.brush().style() != Qt::NoBrush) {
        DrawStroke(painter, key, origin);
        return;
    }
    KeptPictures& kept = Kept();
    auto found = std::find_if(kept.strokes.begin(), kept.strokes.end(),
                              [&key](const StrokePicture& stroke) { return stroke.key == key; });
    if (found == kept.strokes.end()) {
        if (std::find(kept.strokesSeenOnce.begin(), kept.strokesSeenOnce.end(), key) == kept.strokesSeenOnce.end()) {
            kept.Count(sizeof(StrokeKey));
            kept.strokesSeenOnce.push_back(key);
            DrawStroke(painter, key, origin);
            return;
        }
        StrokePicture picture = MakeStrokePicture(painter, key);
        kept.Count(picture.runs.size() * sizeof(Run) + sizeof(StrokePicture));
        kept.strokes.push_back(std::move(picture));
        found = kept.strokes.end() - 1;
    }
    if (!found->usable || !target->rect().contains(found->reach.translated(origin))) {
        DrawStroke(painter, key, origin);
        return;
    }
    const qsizetype rowBytes = target->bytesPerLine();
    uchar* const bits = target->bits() + origin.y() * rowBytes + origin.x() * static_cast<qsizetype>(sizeof(QRgb));
    for (const Run& run : found->runs) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + run.y * rowBytes) + run.left;
        std::fill(row, row + run.length, run.colour);
    }
}

}  // namespace

void DrawTextKept(QPainter& painter, std::string_view key, QPoint origin, const std::function<QRect()>& reach,
                  const std::function<void(QPainter&, QPoint)>& draw) {
    QImage* target = CopyTarget(painter);
    if (target == nullptr) {
        draw(painter, origin);
        return;
    }
    KeptPictures& kept = Kept();
    auto found = kept.texts.find(key);
    if (found == kept.texts.end()) {
        if (kept.textsSeenOnce.find(key) == kept.textsSeenOnce.end()) {
            kept.Count(key.size());
            kept.textsSeenOnce.emplace(key, true);
            draw(painter, origin);
            return;
        }
        TextPicture picture = MakeTextPicture(painter, reach(), draw);
        kept.Count(static_cast<size_t>(picture.pixels.sizeInBytes()) + picture.ink.size() * sizeof(Run) + key.size());
        found = kept.texts.emplace(key, std::move(picture)).first;
    }
    if (!found->second.usable || !CopyOntoWhite(*target, found->second, origin + found->second.offset))
        draw(painter, origin);
}

void DrawEllipseKept(QPainter& painter, QRect bounds) {
    DrawStrokeKept(painter, StrokeShape::kEllipse, bounds.topLeft(), QPoint(bounds.width(), bounds.height()));
}

void DrawLineKept(QPainter& painter, QPoint from, QPoint to) {
    DrawStrokeKept(painter, StrokeShape::kLine, from, to - from);
}

}  // namespace molvana
