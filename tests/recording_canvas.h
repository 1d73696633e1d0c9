// A canvas that records what is drawn on it, and a short notation for the
// drawing calls that tests expect, written as the primitives are called:
//   C(130,90)          PutLabel(130, 90, "C")   (any text: Br(45,90), l(207,47))
//   L(134,76,134,91)   PutLine(134, 76, 134, 91)
//   O(83,104,25)       PutCircle(83, 104, 25)
// The primitives' own offsets (+28 for a label, +20 for a line or circle)
// are applied when the notation is read, so expectations compare with what
// reaches the canvas.
#pragma once

#include <cstdint>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/render/primitives.h"
#include "core/render/structure.h"

namespace molvana::test {

struct Call {
    enum class Kind { Text, Line, Ellipse };
    Kind kind;
    int32_t a, b, c, d;  // text: x, y; line: x1, y1, x2, y2; ellipse: rectangle
    std::string text;

    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& call) {
    switch (call.kind) {
        case Call::Kind::Text: {
            os << '"';
            for (unsigned char ch : call.text) {
                if (ch >= 0x20 && ch < 0x7F) os << ch;
                else os << "\\x" << std::hex << int{ch} << std::dec;
            }
            return os << "\"(" << call.a << ',' << call.b - 28 << ')';
        }
        case Call::Kind::Line:
            return os << "L(" << call.a << ',' << call.b - 20 << ',' << call.c << ',' << call.d - 20 << ')';
        case Call::Kind::Ellipse:
            return os << "O(" << (call.a + call.c) / 2 << ',' << (call.b + call.d) / 2 - 20 << ','
                      << (call.c - call.a) / 2 << ')';
    }
    return os;
}

class RecordingCanvas final : public Canvas {
public:
    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        calls.push_back({Call::Kind::Text, x, y, 0, 0, std::string(text)});
    }
    void MoveTo(int32_t x, int32_t y) override {
        penX_ = x;
        penY_ = y;
    }
    void LineTo(int32_t x, int32_t y) override {
        calls.push_back({Call::Kind::Line, penX_, penY_, x, y, {}});
        penX_ = x;
        penY_ = y;
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        calls.push_back({Call::Kind::Ellipse, x1, y1, x2, y2, {}});
    }

    std::vector<Call> calls;

private:
    int32_t penX_ = 0, penY_ = 0;
};

// Reads the notation above into the calls that reach the canvas.
inline std::vector<Call> Calls(std::string_view notation) {
    std::vector<Call> out;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < notation.size() && (notation[i] == ' ' || notation[i] == '\n')) ++i;
    };
    for (skipSpace(); i < notation.size(); skipSpace()) {
        const size_t open = notation.find('(', i);
        const size_t close = notation.find(')', open);
        if (open == std::string_view::npos || close == std::string_view::npos)
            throw std::invalid_argument("bad call notation: " + std::string(notation.substr(i)));
        const std::string name(notation.substr(i, open - i));
        std::vector<int32_t> args;
        std::stringstream list(std::string(notation.substr(open + 1, close - open - 1)));
        for (std::string item; std::getline(list, item, ',');) args.push_back(std::stoi(item));
        i = close + 1;
        if (name == "L" && args.size() == 4)
            out.push_back({Call::Kind::Line, args[0], args[1] + 20, args[2], args[3] + 20, {}});
        else if (name == "O" && args.size() == 3)
            out.push_back({Call::Kind::Ellipse, args[0] - args[2], args[1] + 20 - args[2], args[0] + args[2],
                           args[1] + 20 + args[2], {}});
        else if (args.size() == 2)
            out.push_back({Call::Kind::Text, args[0], args[1] + 28, 0, 0, name});
        else
            throw std::invalid_argument("bad call: " + name);
    }
    return out;
}

inline std::vector<Call> Draw(std::string_view formula, int32_t x = 30, int32_t y = 50) {
    RecordingCanvas canvas;
    DrawStructure(canvas, formula, x, y);
    return canvas.calls;
}

// Formula strings in tests write the triple-bond byte as '#'.
inline std::string Formula(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '#') c = static_cast<char>(TripleBond);
    return s;
}

}  // namespace molvana::test
