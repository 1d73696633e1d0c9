// A picture request and the bytes of its file: one pane or the whole
// drawing area, with or without the Steckbrief, as SVG, PNG or PDF; the one
// description of a picture for the window's clipboard, files and printer and
// for the exporter alike.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QImage>

#include "core/scene/pane.h"
#include "export/formats.h"
#include "qt/picture.h"

namespace molvana {

struct PictureRequest {
    std::string upper;                 // a formula string (Windows-1252)
    std::optional<std::string> lower;  // with it, the whole drawing area; without, one pane alone
    Format format = Format::kSvg;
    double scale = 1;                  // PNG: times the resolution, smoothed above 1
    std::string title;                 // PDF: the document's title (UTF-8); the captions when empty
    bool withFacts = false;            // with the Steckbrief: each pane's block, for two the relation
    // With the Steckbrief: the compounds' names (Windows-1252), which can fix
    // a stereoisomer the formula does not show; empty for a formula alone.
    std::string upperName = {};
    std::string lowerName = {};
    CaptionStyle caption = CaptionStyle::kFormulaString;  // how the captions write the formulas
};

// A picture's bytes in two steps: drawn when DrawPicture is called, on the
// thread that has the fonts; the returned job finishes them (encodes a PNG)
// and may run on another thread.
using PictureJob = std::function<std::string()>;

// PNG and PDF need a QGuiApplication. Throws an output Error, naming the
// format and the reason, when the picture cannot be made.
PictureJob DrawPicture(const PictureRequest& request);

std::string PictureBytes(const PictureRequest& request);

// The requested picture for a Qt device: its size and its drawing, for a
// printed page or a PDF. The format and the scale play no part.
Picture PictureOf(const PictureRequest& request);

// The requested picture as an image at request.scale (a screen's device
// pixel ratio), as its PNG holds it. Needs a QGuiApplication.
QImage PictureImageOf(const PictureRequest& request);

// Something that draws a request as DrawPicture does.
using PictureMaker = std::function<PictureJob(const PictureRequest&)>;

}  // namespace molvana
