// Every catalogue row's drawing as a digest of the canvas calls the renderer
// makes for it, in order: what tests/row_drawings.txt pins, row_drawings_test
// checks and scripts/pin-row-drawings writes anew.
//
// A row is drawn as a pane draws its structure: DrawStructure alone, with
// the cursor at the pane's start (kPaneStartX, kPaneBaseLine). The scene's
// own calls around it (pen, font, the caption) are left out: they are the
// same for every row but for the caption's text, and the scene's tests and
// the pixel tests of the window and the exporter cover them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/render/structure.h"
#include "core/scene/pane.h"
#include "core/text/cp1252.h"

namespace molvana::test {

struct RowDrawing {
    size_t row;         // from 0, as molvana-draw --list counts
    uint64_t digest;    // FNV-1a, 64 bits, over the calls as text
    size_t calls;       // TextOut, MoveTo, LineTo and Ellipse calls
    std::string name;   // UTF-8
};

// Writes each call as a short text ("T30,78,3:CH3;", "M..;", "L..;", "E..;"),
// the label's length before its bytes so that no two call sequences read alike.
class CallTextCanvas final : public Canvas {
public:
    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        Add('T', {x, y, static_cast<int32_t>(text.size())}, ':');
        calls_ += text;
        calls_ += ';';
    }
    void MoveTo(int32_t x, int32_t y) override { Add('M', {x, y}); }
    void LineTo(int32_t x, int32_t y) override { Add('L', {x, y}); }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override { Add('E', {x1, y1, x2, y2}); }

    const std::string& text() const { return calls_; }
    size_t count() const { return count_; }

private:
    void Add(char kind, std::initializer_list<int32_t> values, char end = ';') {
        ++count_;
        calls_ += kind;
        const char* separator = "";
        for (int32_t value : values) {
            calls_ += separator;
            calls_ += std::to_string(value);
            separator = ",";
        }
        calls_ += end;
    }

    std::string calls_;
    size_t count_ = 0;
};

inline uint64_t Fnv1a64(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    }
    return hash;
}

// The digest as the table writes it: 16 lower-case hex digits.
inline std::string DigestText(uint64_t digest) {
    std::string text(16, '0');
    for (size_t i = text.size(); i-- > 0; digest >>= 4) text[i] = "0123456789abcdef"[digest & 0xF];
    return text;
}

inline std::vector<RowDrawing> CurrentRowDrawings() {
    std::vector<RowDrawing> rows;
    for (const Compound& compound : Compounds()) {
        CallTextCanvas canvas;
        DrawStructure(canvas, compound.formula, kPaneStartX, kPaneBaseLine);
        rows.push_back({rows.size(), Fnv1a64(canvas.text()), canvas.count(), Cp1252ToUtf8(compound.name)});
    }
    return rows;
}

}  // namespace molvana::test
