/*
 * Builds a Picture from one or two formulas and hands it to a PDF or PNG encoder, returning the
 * file's bytes. Both of those paths run inside Painted, which checks for a graphical application
 * before calling the drawing lambda. SVG text comes from DrawingAreaSvg instead and bypasses that
 * check.
 */
#include "export/window_pictures.h"

#include <QGuiApplication>

#include <stdexcept>

#include "core/scene/svg_pictures.h"
#include "qt/scene_pictures.h"
#include "core/scene/pane.h"
#include "qt/picture_pdf.h"
#include "export/png_file.h"
#include "qt/qt_canvas.h"
#include "export/export_error.h"
#include "export/messages.h"

namespace molvana {

namespace {

// Runs a drawing that needs fonts and painting; its failures become output
// errors.
template <typename Draw>
std::string Painted(const char* what, Draw&& draw) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw OutputError(Fill(Tr("molvana-draw", "%1 pictures need a graphical Qt application"), {what}));
    try {
        return draw();
    } catch (const ExportError&) {
        // Kept ahead of the broader clause so that an ExportError leaves as it was thrown, not
        // rebuilt from its what() text.
        throw;
    } catch (const std::runtime_error& e) {
        throw OutputError(e.what());
    }
}

QString PdfTitle(std::string_view formula) { return FromCp1252(PaneCaption(formula)); }

}  // namespace

std::string PanePdf(std::string_view formula) {
    return Painted("PDF", [&] { return PicturePdf(PanePicture(formula), PdfTitle(formula)); });
}

std::string ScaledPanePng(std::string_view formula, int scale) {
    return Painted("PNG", [&] { return PngFileBytes(PictureImage(PanePicture(formula), scale)); });
}

std::string DrawingAreaBytes(std::string_view upper, std::string_view lower, Format format, int scale) {
    switch (format) {
        case Format::kSvg: return DrawingAreaSvg(upper, lower);
        case Format::kPdf:
            return Painted("PDF", [&] {
                return PicturePdf(DrawingAreaPicture(upper, lower),
                                  PdfTitle(upper) + QStringLiteral(" / ") + PdfTitle(lower));
            });
        // Handled after the switch, so that the function ends in a return for a format outside the
        // enumerators too.
        case Format::kPng: break;
    }
    return Painted("PNG", [&] { return PngFileBytes(PictureImage(DrawingAreaPicture(upper, lower), scale)); });
}

}  // namespace molvana
