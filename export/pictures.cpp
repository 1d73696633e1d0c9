/*
 * Makes the file bytes of a single pane from its formula string. SVG and PDF come straight from
 * their pane functions, while PNG goes through the caller's maker or, without one, through
 * PanePng. Failures on the PNG path leave as output errors that keep the original reason.
 */
#include "export/pictures.h"

#include <QGuiApplication>

#include "qt/scene_pictures.h"
#include "core/scene/svg_pictures.h"
#include "export/png_file.h"
#include "export/export_error.h"
#include "export/messages.h"
#include "export/window_pictures.h"

namespace molvana {

std::string_view Extension(Format format) {
    switch (format) {
        case Format::kPng: return "png";
        case Format::kPdf: return "pdf";
        // SVG shares the return after the switch, which also gives every path a result.
        case Format::kSvg: break;
    }
    return "svg";
}

PictureJob DrawPanePng(std::string_view formula) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw OutputError(Tr("molvana-draw", "PNG pictures need a graphical Qt application"));
    return [image = PictureImage(PanePicture(formula))] {
        // Encoding runs when the job is called, after DrawPanePng has returned, so its failures
        // must be caught inside the job.
        try {
            return PngFileBytes(image);
        } catch (const std::runtime_error& e) {
            throw OutputError(e.what());
        }
    };
}

std::string PanePng(std::string_view formula) { return DrawPanePng(formula)(); }

std::string PictureBytes(std::string_view formula, Format format, const PngMaker& makePng) {
    if (format == Format::kSvg) return PaneSvg(formula);
    if (format == Format::kPdf) return PanePdf(formula);
    // A caller's maker may throw any std::runtime_error; it is turned into an output error here
    // with its text kept.
    try {
        return makePng ? makePng(formula) : PanePng(formula);
    } catch (const std::runtime_error& e) {
        throw OutputError(e.what());
    }
}

std::string GraphicsStartFailure(std::string_view detail) {
    return Fill(Tr("molvana-draw", "cannot make the PNG picture: Qt could not start its offscreen platform (%1)"),
                {detail});
}

}  // namespace molvana
