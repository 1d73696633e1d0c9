/*
 * Measures a structure by letting DrawStructure draw it on a canvas that paints nothing and only
 * grows a box around what it is given. Label widths come from a fixed advance table, so the result
 * doesn't depend on the fonts installed. Each measurement starts with a fresh canvas, so no box or
 * pen position carries over. Extents are kept in 64 bits, so adding a margin to a coordinate near
 * the 32-bit limit cannot overflow.
 */
#include "core/scene/structure_extent.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/render/structure.h"
#include "core/scene/scene_style.h"

namespace molvana {

namespace {

constexpr int32_t kUnitsPerEm = 2048;

// DejaVu Sans advances in font units, for the bytes 0x20 to 0x7E.
constexpr std::array<int16_t, 95> kAsciiAdvances = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  1303, 1303, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294,
    1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403,
    1251, 1403, 799,  690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186,
    569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};

// Keeps the box every call reaches; the right side as the long-chain fit
// has always measured it (a line's end plus the pen's width).
class ExtentCanvas final : public Canvas {
public:
    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        const FontStyle font = StyleOf(TextStyle::kLabel);
        // y is the label's top, not its baseline, so the box runs 12 + 3 = 15 pixels down from it.
        Reach(x, y, int64_t{x} + LabelAdvance(text), int64_t{y} + font.ascent + font.descent);
    }
    // Moving the pen leaves the box alone; the start point counts only once LineTo draws from it.
    void MoveTo(int32_t x, int32_t y) override {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int32_t x, int32_t y) override {
        // The full pen width is added on every side whatever the line's direction: (0, 0) to (10,
        // 0) reaches from -2 to 12 across and -2 to 2 down.
        Reach(std::min(penX_, int64_t{x}) - kStructurePenWidth, std::min(penY_, int64_t{y}) - kStructurePenWidth,
              std::max(penX_, int64_t{x}) + kStructurePenWidth, std::max(penY_, int64_t{y}) + kStructurePenWidth);
        penX_ = x;
        penY_ = y;
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        Reach(std::min(int64_t{x1}, int64_t{x2}) - kStructurePenWidth,
              std::min(int64_t{y1}, int64_t{y2}) - kStructurePenWidth,
              std::max(int64_t{x1}, int64_t{x2}) + kStructurePenWidth,
              std::max(int64_t{y1}, int64_t{y2}) + kStructurePenWidth);
    }

    // The box reached, or nothing when nothing was drawn.
    std::optional<InkBox> Box() const { return box_; }

private:
    void Reach(int64_t left, int64_t top, int64_t right, int64_t bottom) {
        // The first call sets the box outright; merging into a zeroed one would pull the origin
        // into every extent.
        if (!box_) {
            box_ = InkBox{left, top, right, bottom};
            return;
        }
        box_->left = std::min(box_->left, left);
        box_->top = std::min(box_->top, top);
        box_->right = std::max(box_->right, right);
        box_->bottom = std::max(box_->bottom, bottom);
    }

    std::optional<InkBox> box_;
    int64_t penX_ = 0;
    int64_t penY_ = 0;
};

}  // namespace

int32_t LabelAdvance(std::string_view text) {
    // Each character rounded up on its own: a hinted font may round each
    // glyph's advance to whole pixels.
    const int64_t pixels = StyleOf(TextStyle::kLabel).pixels;
    int64_t advance = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const int64_t units = byte >= 0x20 && byte < 0x7F ? kAsciiAdvances[byte - 0x20] : kUnitsPerEm;
        // Adding kUnitsPerEm - 1 makes the integer division round up: "C" is 1430 * 13 / 2048 =
        // 9.08, so 10 pixels.
        advance += (units * pixels + kUnitsPerEm - 1) / kUnitsPerEm;
    }
    return static_cast<int32_t>(advance);
}

int64_t StructureRight(std::string_view formula, int32_t x, int32_t y) {
    ExtentCanvas canvas;
    DrawStructure(canvas, formula, x, y);
    const std::optional<InkBox> box = canvas.Box();
    // Ink that lies wholly left of the cursor also gives x.
    return box ? std::max(int64_t{x}, box->right) : x;
}

InkBox StructureInk(std::string_view formula) {
    ExtentCanvas canvas;
    DrawStructure(canvas, formula, 0, 0);
    return canvas.Box().value_or(InkBox{});
}

}  // namespace molvana
