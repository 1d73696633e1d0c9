// The picture formats and how a file's name or an option names them.
#pragma once

#include <optional>
#include <string_view>

namespace molvana {

enum class Format { kSvg, kPng, kPdf };

// "svg", "png" or "pdf": a file's extension and an option's value.
std::string_view Extension(Format format);

// "SVG", "PNG" or "PDF", for messages.
std::string_view FormatName(Format format);

// The format named "svg", "png" or "pdf" in any letter case.
std::optional<Format> FormatNamed(std::string_view name);

// The format a file name's extension names, in any letter case.
std::optional<Format> FormatOfFileName(std::string_view path);

}  // namespace molvana
