#include "qt/stamps.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPaintDevice>

#include <algorithm>
#include <cstring>

namespace molvana {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
// Pixels around a picture that drawing it must leave alone; one that does
// not is never copied.
constexpr int kCheckedMargin = 3;
// Every thread's pictures together stay below this; past it they are all
// forgotten and made again as paints need them.
constexpr qsizetype kKeptBytes = 4 * 1024 * 1024;

struct TextPicture {
    QImage pixels;  // the text on white
    QPoint offset;  // of the picture's top left corner from the text's origin
    bool usable = false;
};

// One row's run of pixels a circle sets, and their colour.
struct Run {
    int y;
    int left;
    int length;
    QRgb colour;
};

struct CirclePicture {
    QList<Run> runs;  // from the bounds' top left corner
    QRect reach;      // every pixel set, from the same corner
    bool usable = false;
};

struct KeptPictures {
    QHash<QString, TextPicture> texts;
    QHash<QString, bool> textsSeenOnce;
    QHash<QString, CirclePicture> circles;
    qsizetype bytes = 0;

    void Clear() {
        texts.clear();
        textsSeenOnce.clear();
        circles.clear();
        bytes = 0;
    }
    void Count(qsizetype added) {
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

bool IsWhite(const QImage& image, QRect rect) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (row[x] != kWhite) return false;
    }
    return true;
}

QImage FilledImage(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TextPicture MakeTextPicture(const QPainter& painter, QRect reach,
                            const std::function<void(QPainter&, QPoint)>& draw) {
    const QRect checked = reach.adjusted(-kCheckedMargin, -kCheckedMargin, kCheckedMargin, kCheckedMargin);
    QImage drawn = FilledImage(checked.size(), kWhite);
    {
        QPainter onWhite(&drawn);
        onWhite.setRenderHints(painter.renderHints());
        draw(onWhite, -checked.topLeft());
    }
    const QRect inner = reach.translated(-checked.topLeft());
    TextPicture picture;
    picture.offset = reach.topLeft();
    picture.pixels = drawn.copy(inner);
    // Had the glyphs reached past `reach`, a copy would leave pixels out.
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(drawn.scanLine(y));
        std::fill(row + inner.left(), row + inner.right() + 1, kWhite);
    }
    picture.usable = IsWhite(drawn, drawn.rect());
    return picture;
}

void CopyPixels(QImage& target, const QImage& picture, QPoint at) {
    const auto rowBytes = static_cast<size_t>(picture.width()) * sizeof(QRgb);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(target.scanLine(at.y() + y) + static_cast<ptrdiff_t>(at.x()) * 4, picture.constScanLine(y), rowBytes);
}

QString CircleKey(const QPainter& painter, QSize size) {
    const QPen& pen = painter.pen();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(size.width())
        .arg(size.height())
        .arg(pen.widthF())
        .arg(pen.color().rgba())
        .arg(static_cast<int>(pen.capStyle()))
        .arg(static_cast<int>(pen.joinStyle()));
}

// The circle drawn on white and on black: a pixel that differs from its
// background sets the same colour on both, or the circle blends and is
// never copied.
CirclePicture MakeCirclePicture(const QPainter& painter, QSize size) {
    const int margin = static_cast<int>(painter.pen().widthF()) + kCheckedMargin;
    const QSize checked = size + QSize(2 * margin, 2 * margin);
    const QRect bounds(QPoint(margin, margin), size);
    QImage onWhite = FilledImage(checked, kWhite);
    QImage onBlack = FilledImage(checked, 0xFF000000);
    for (QImage* image : {&onWhite, &onBlack}) {
        QPainter circle(image);
        circle.setRenderHints(painter.renderHints());
        circle.setPen(painter.pen());
        circle.setBrush(painter.brush());
        circle.drawEllipse(bounds);
    }
    CirclePicture picture;
    picture.usable = true;
    for (int y = 0; y < checked.height(); ++y) {
        const auto* white = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        const auto* black = reinterpret_cast<const QRgb*>(onBlack.constScanLine(y));
        for (int x = 0; x < checked.width(); ++x) {
            const bool set = white[x] != kWhite || black[x] != 0xFF000000;
            if (!set) continue;
            const bool onEdge = x < 1 || y < 1 || x >= checked.width() - 1 || y >= checked.height() - 1;
            if (white[x] != black[x] || onEdge) picture.usable = false;
            const QPoint at = QPoint(x, y) - bounds.topLeft();
            Run* last = picture.runs.isEmpty() ? nullptr : &picture.runs.last();
            if (last != nullptr && last->y == at.y() && last->left + last->length == at.x() && last->colour == white[x]) {
                ++last->length;
            } else {
                picture.runs.append({at.y(), at.x(), 1, white[x]});
            }
            picture.reach |= QRect(at, QSize(1, 1));
        }
    }
    return picture;
}

}  // namespace

void DrawTextKept(QPainter& painter, const QString& key, QPoint origin, const std::function<QRect()>& reach,
                  const std::function<void(QPainter&, QPoint)>& draw) {
    QImage* target = CopyTarget(painter);
    if (target == nullptr) {
        draw(painter, origin);
        return;
    }
    KeptPictures& kept = Kept();
    auto found = kept.texts.constFind(key);
    if (found == kept.texts.constEnd()) {
        if (!kept.textsSeenOnce.contains(key)) {
            kept.Count(key.size() * 2);
            kept.textsSeenOnce.insert(key, true);
            draw(painter, origin);
            return;
        }
        TextPicture picture = MakeTextPicture(painter, reach(), draw);
        kept.Count(picture.pixels.sizeInBytes() + key.size() * 2);
        found = kept.texts.insert(key, std::move(picture));
    }
    const QRect lands(origin + found->offset, found->pixels.size());
    if (found->usable && target->rect().contains(lands) && IsWhite(*target, lands)) {
        CopyPixels(*target, found->pixels, lands.topLeft());
    } else {
        draw(painter, origin);
    }
}

void DrawEllipseKept(QPainter& painter, QRect bounds) {
    QImage* target = CopyTarget(painter);
    const QPen& pen = painter.pen();
    if (target == nullptr || painter.testRenderHint(QPainter::Antialiasing) || pen.style() != Qt::SolidLine ||
        pen.brush().style() != Qt::SolidPattern || pen.color().alpha() != 255 || painter.brush().style() != Qt::NoBrush) {
        painter.drawEllipse(bounds);
        return;
    }
    KeptPictures& kept = Kept();
    const QString key = CircleKey(painter, bounds.size());
    auto found = kept.circles.constFind(key);
    if (found == kept.circles.constEnd()) {
        CirclePicture picture = MakeCirclePicture(painter, bounds.size());
        kept.Count(picture.runs.size() * static_cast<qsizetype>(sizeof(Run)) + key.size() * 2);
        found = kept.circles.insert(key, std::move(picture));
    }
    if (!found->usable || !target->rect().contains(found->reach.translated(bounds.topLeft()))) {
        painter.drawEllipse(bounds);
        return;
    }
    for (const Run& run : found->runs) {
        auto* row = reinterpret_cast<QRgb*>(target->scanLine(bounds.top() + run.y)) + bounds.left() + run.left;
        std::fill(row, row + run.length, run.colour);
    }
}

void ForgetKeptPictures() { Kept().Clear(); }

}  // namespace molvana
