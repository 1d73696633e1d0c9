// The exporter's pictures beyond one pane at screen resolution: the
// window's whole drawing area (--pair, --pair-formula), PDF pages, and PNG
// at a multiple of the resolution (--scale). All are drawn through the
// window's own painting.
#pragma once

#include <string>
#include <string_view>

#include "export/pictures.h"

namespace molvana {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 8;

// One pane as a PDF page of 710 x 346 pixels at 96 dpi, as vectors.
// Needs a QGuiApplication; throws an output ExportError without one or
// when the PDF cannot be made.
std::string PanePdf(std::string_view formula);

// One pane as PNG at `scale` times the resolution, (710 x 346) * scale
// pixels; needs a QGuiApplication like PanePdf.
std::string ScaledPanePng(std::string_view formula, int scale);

// The whole drawing area, 710 x 692, `upper` above and `lower` below as
// the window shows them, in `format`; a PNG at `scale` times the
// resolution. PNG and PDF need a QGuiApplication like PanePdf.
std::string DrawingAreaBytes(std::string_view upper, std::string_view lower, Format format, int scale);

}  // namespace molvana
