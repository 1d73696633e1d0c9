#include "qt/stamps.h"

#include <QImage>

#include <algorithm>
#include <iterator>
#include <vector>

#include "qt/stamps_store.h"

namespace molvana {

using namespace stamps;

namespace {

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
    // Each run is compared with a row of white pixels as one block of
    // memory, which the C library does many pixels at a time.
    const QRgb* const white = WhiteRow(picture.pixels.width());
    for (const Run& run : picture.ink) {
        const QRgb* pixels = beneath(run);
        if (!std::equal(pixels, pixels + run.length, white)) return false;
    }
    for (const Run& run : picture.ink) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.pixels.constScanLine(run.y)) + run.left;
        std::copy(from, from + run.length, beneath(run));
    }
    return true;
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

}  // namespace molvana
