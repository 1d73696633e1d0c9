// What the kept pictures of texts and strokes are made of, and where each
// thread keeps them: shared by the two halves, qt/stamps.cpp (texts) and
// qt/stamps_strokes.cpp (strokes), so that one bound holds for both.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace molvana::stamps {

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

KeptPictures& Kept();

// The image a kept picture may be copied into, or nullptr.
QImage* CopyTarget(QPainter& painter);

QImage FilledImage(QSize size, QRgb colour);

// At least `length` white pixels in a row.
const QRgb* WhiteRow(int length);

// Appends (x, y) to `runs`, joining it to the last run where it follows it.
void AddPixel(std::vector<Run>& runs, int x, int y, QRgb colour);

}  // namespace molvana::stamps
