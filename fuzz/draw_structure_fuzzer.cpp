// libFuzzer entry: any byte string drawn onto the SVG canvas, at X = 30,
// Y = 50, or, when the input starts with the byte 0xFF, at the start
// position held in its next eight bytes. Run with `make fuzz`.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "structure.h"
#include "svg_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t x = 30, y = 50;
    if (size >= 9 && data[0] == 0xFF) {
        std::memcpy(&x, data + 1, 4);
        std::memcpy(&y, data + 5, 4);
        data += 9;
        size -= 9;
    }
    molvana::SvgCanvas canvas(710, 346);
    molvana::DrawStructure(canvas, std::string_view(reinterpret_cast<const char*>(data), size), x, y);
    const std::string svg = canvas.Document();
    return svg.empty() ? -1 : 0;
}
