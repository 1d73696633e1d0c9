/*
 * Maps picture formats to their texts and back through one table, kFormats. File paths are reduced
 * to their extension and then looked up like an option's value.
 */
#include "export/formats.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace molvana {

namespace {

struct FormatNames {
    Format format;
    std::string_view extension;
    std::string_view name;
};

constexpr std::array<FormatNames, 3> kFormats = {{
    {Format::kSvg, "svg", "SVG"},
    {Format::kPng, "png", "PNG"},
    {Format::kPdf, "pdf", "PDF"},
}};

const FormatNames& NamesOf(Format format) {
    // Each Format value needs its row in kFormats, because the search result is dereferenced
    // directly.
    return *std::find_if(kFormats.begin(), kFormats.end(), [format](const FormatNames& f) { return f.format == format; });
}

}  // namespace

std::string_view Extension(Format format) { return NamesOf(format).extension; }

std::string_view FormatName(Format format) { return NamesOf(format).name; }

std::optional<Format> FormatNamed(std::string_view name) {
    for (const FormatNames& f : kFormats) {
        // Only the given name is lowered, so the table's extensions must stay lower case.
        if (name.size() == f.extension.size() &&
            std::equal(name.begin(), name.end(), f.extension.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return f.format;
    }
    return std::nullopt;
}

std::optional<Format> FormatOfFileName(std::string_view path) {
    const size_t dot = path.rfind('.');
    // In "out.d/plot" the last dot belongs to a directory, so the path names no format.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) return std::nullopt;
    return FormatNamed(path.substr(dot + 1));
}

}  // namespace molvana
