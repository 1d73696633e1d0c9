#include "core/scene/structure_extent.h"

#include <algorithm>
#include <array>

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

class ExtentCanvas final : public Canvas {
public:
    explicit ExtentCanvas(int64_t start) : right_(start) {}

    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        static_cast<void>(y);
        Reach(int64_t{x} + LabelAdvance(text));
    }
    void MoveTo(int32_t x, int32_t y) override {
        static_cast<void>(y);
        penX_ = x;
    }
    void LineTo(int32_t x, int32_t y) override {
        static_cast<void>(y);
        Reach(std::max(penX_, int64_t{x}) + kStructurePenWidth);
        penX_ = x;
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        static_cast<void>(y1);
        static_cast<void>(y2);
        Reach(std::max(int64_t{x1}, int64_t{x2}) + kStructurePenWidth);
    }

    int64_t Right() const { return right_; }

private:
    void Reach(int64_t x) { right_ = std::max(right_, x); }

    int64_t right_;
    int64_t penX_ = 0;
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
        advance += (units * pixels + kUnitsPerEm - 1) / kUnitsPerEm;
    }
    return static_cast<int32_t>(advance);
}

int64_t StructureRight(std::string_view formula, int32_t x, int32_t y) {
    ExtentCanvas canvas(x);
    DrawStructure(canvas, formula, x, y);
    return canvas.Right();
}

}  // namespace molvana
