// libFuzzer entry for the exporter's command line: the input, any bytes, is
// given as the value of --formula and, in a second run, of --name, with the
// SVG written to an in-memory stream. Aborts unless each run
//   - ends with status 0 or 2;
//   - on 0 wrote one complete SVG document, as UTF-8 without control
//     characters other than the line end, and on the error stream nothing
//     but, for a formula whose bonds do not add up, one warning line;
//   - on 2 wrote an error message and nothing on the output stream.
// Built with AddressSanitizer and UndefinedBehaviorSanitizer
// (fuzz/CMakeLists.txt); run with `make fuzz`.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/utf8.h"
#include "tools/draw_command.h"

namespace {

[[noreturn]] void Violation(const char* option, const char* what) {
    std::fprintf(stderr, "exporter with %s: %s\n", option, what);
    std::abort();
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Well-formed UTF-8 with no control character but '\n', as XML needs it.
bool IsXmlSafeUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto character = molvana::DecodeUtf8At(text, i);
        if (!character) return false;
        const char32_t cp = character->codePoint;
        if ((cp < 0x20 && cp != '\n') || (cp >= 0x7F && cp < 0xA0)) return false;
        i += character->length;
    }
    return true;
}

// Empty, or one line "molvana-draw: warning: ...", readable on a terminal.
bool IsOneWarningOrNothing(std::string_view text) {
    if (text.empty()) return true;
    return StartsWith(text, "molvana-draw: warning: ") && EndsWith(text, "\n") &&
           text.find('\n') == text.size() - 1 && IsXmlSafeUtf8(text);
}

void Check(const char* option, const std::string& value) {
    std::ostringstream out, err;
    const int status = molvana::RunDrawCommand({option, value}, out, err);
    const std::string document = out.str();
    if (status == molvana::kExitOk) {
        if (!StartsWith(document, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "))
            Violation(option, "status 0 without the start of an SVG document");
        if (!EndsWith(document, "</svg>\n")) Violation(option, "status 0 without the end of an SVG document");
        if (!IsXmlSafeUtf8(document)) Violation(option, "SVG document not UTF-8 fit for XML");
        if (!IsOneWarningOrNothing(err.str())) Violation(option, "status 0 with an error message");
    } else if (status == molvana::kExitUsage) {
        if (err.str().empty()) Violation(option, "status 2 without an error message");
        if (!document.empty()) Violation(option, "status 2 with output");
    } else {
        Violation(option, "status neither 0 nor 2");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string value(reinterpret_cast<const char*>(data), size);
    Check("--formula", value);
    Check("--name", value);
    return 0;
}
