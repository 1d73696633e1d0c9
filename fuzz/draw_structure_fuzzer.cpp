// libFuzzer entry for the renderer: any byte string drawn from any start
// position. The last eight bytes of the input give the start X and Y (as
// FuzzedDataProvider reads integers, from the end), the bytes before them
// are the formula string. The drawing goes onto the SVG canvas through a
// canvas that checks, and aborts on the first violation:
//
//   - at most kMaxCallsPerPosition canvas calls per byte of the string;
//   - every TextOut text is one or two bytes, each of them a byte of the
//     string or the byte 0 that a read outside the string gives; two bytes
//     stand next to each other in the string with the byte 0 on either side;
//     a longer text is a run of the string's bytes (a ring corner's group
//     that is not drawn atom by atom stands as written);
//   - lines come as MoveTo directly followed by LineTo;
//   - the SVG document is complete.
//
// Built with AddressSanitizer and UndefinedBehaviorSanitizer
// (fuzz/CMakeLists.txt); run with `make fuzz`.
#include <fuzzer/FuzzedDataProvider.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/render/structure.h"
#include "core/scene/svg_canvas.h"

namespace {

// The most canvas calls one position of the string can make (a label is one
// call, a line two, MoveTo and LineTo, a circle one). DrawStructure tries
// only the groups that can draw at the byte at p:
//   'C'  the branch rules or the chain-group rules, else one carbon rule.
//        Of the branch rules "CH(N" (5 labels, 4 lines: 13 calls) and the
//        halogen branch (4 labels, 2 lines: 8) can both draw, as in
//        "CH(NBr": 21. The other branch rules exclude each other (S[p+3] is
//        'O', 'N' or 'C', and S[p+4] is 'H' or a halogen letter); the
//        methyl branch alone is 16. Chain groups: "CH3" as the whole string
//        is both the leading and the trailing methyl, 20. Carbon rules draw
//        only when S[p+1] is not 'H', one at most: a carboxyl, 20.
//   'H'  a leading "H-", 3.       '('  a leading "(OH)-", 10.
//   '-'  a side "-(OH)", 10.      '='  4.      0xF0  "ðCH" at the end, 10.
constexpr size_t kMaxCallsPerPosition = 21;

[[noreturn]] void Violation(const char* what) {
    std::fprintf(stderr, "renderer invariant violated: %s\n", what);
    std::abort();
}

// Forwards every call to the SVG canvas after checking it.
class CheckingCanvas final : public molvana::Canvas {
public:
    CheckingCanvas(std::string_view formula, molvana::Canvas& target) : formula_(formula), target_(target) {
        // Bytes and neighbouring pairs of the string with the byte 0 before
        // and after it, as the renderer's reads see it.
        const auto byte = [&](size_t i) -> unsigned {
            return i >= 1 && i <= formula.size() ? static_cast<unsigned char>(formula[i - 1]) : 0;
        };
        for (size_t i = 0; i <= formula.size() + 1; ++i) {
            bytes_.set(byte(i));
            pairs_.set(byte(i) << 8 | byte(i + 1));
        }
    }

    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        Count();
        ExpectNoOpenLine();
        if (text.size() == 1) {
            if (!bytes_.test(static_cast<unsigned char>(text[0]))) Violation("label byte not in the string");
        } else if (text.size() == 2) {
            if (!pairs_.test(static_cast<unsigned>(static_cast<unsigned char>(text[0])) << 8 |
                             static_cast<unsigned char>(text[1])))
                Violation("two-byte label not two neighbouring bytes of the string");
        } else if (text.empty() || formula_.find(text) == std::string_view::npos) {
            Violation("label text neither one or two bytes nor a run of the string");
        }
        target_.TextOut(x, y, text);
    }
    void MoveTo(int32_t x, int32_t y) override {
        Count();
        ExpectNoOpenLine();
        lineOpen_ = true;
        target_.MoveTo(x, y);
    }
    void LineTo(int32_t x, int32_t y) override {
        Count();
        if (!lineOpen_) Violation("LineTo without MoveTo before it");
        lineOpen_ = false;
        target_.LineTo(x, y);
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        Count();
        ExpectNoOpenLine();
        target_.Ellipse(x1, y1, x2, y2);
    }

    size_t calls() const { return calls_; }
    void ExpectNoOpenLine() const {
        if (lineOpen_) Violation("MoveTo not followed by LineTo");
    }

private:
    void Count() { ++calls_; }

    std::string_view formula_;
    molvana::Canvas& target_;
    std::bitset<256> bytes_;
    std::bitset<65536> pairs_;
    size_t calls_ = 0;
    bool lineOpen_ = false;
};

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    const int32_t x = provider.ConsumeIntegral<int32_t>();
    const int32_t y = provider.ConsumeIntegral<int32_t>();
    const std::string formula = provider.ConsumeRemainingBytesAsString();

    molvana::SvgCanvas svg(710, 346);
    CheckingCanvas canvas(formula, svg);
    molvana::DrawStructure(canvas, formula, x, y);
    canvas.ExpectNoOpenLine();
    if (canvas.calls() > kMaxCallsPerPosition * formula.size()) Violation("more calls than the string allows");

    const std::string document = svg.Document();
    if (document.rfind("<?xml", 0) != 0 || !EndsWith(document, "</svg>\n")) Violation("incomplete SVG document");
    return 0;
}
