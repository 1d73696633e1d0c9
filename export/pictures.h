// A structure pane as the bytes of a picture file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace molvana {

enum class Format { kSvg, kPng, kPdf };

// "svg", "png" or "pdf".
std::string_view Extension(Format format);

// Makes the PNG file of a formula string; throws std::runtime_error (an
// ExportError) when it cannot.
using PngMaker = std::function<std::string(std::string_view formula)>;

// The PNG file of one pane, kPaneWidth x kPaneHeight: the very pixels of the
// window's upper pane. Needs a QGuiApplication; throws an output ExportError
// when there is none or the picture cannot be encoded.
std::string PanePng(std::string_view formula);

// A picture's file made in two steps: drawn when this is called, on the
// thread that has the fonts; the bytes come from the returned function,
// which may run on another thread and throws as PanePng.
using PictureJob = std::function<std::string()>;
PictureJob DrawPanePng(std::string_view formula);

// The picture file of a formula string (Windows-1252 bytes) in `format`;
// PNG through makePng, or PanePng when it is empty; PDF needs a
// QGuiApplication. Throws an output
// ExportError with the reason when the picture cannot be made.
std::string PictureBytes(std::string_view formula, Format format, const PngMaker& makePng = {});

// The message for a graphical application that could not start: Qt's own
// words about its offscreen platform in `detail`.
std::string GraphicsStartFailure(std::string_view detail);

}  // namespace molvana
