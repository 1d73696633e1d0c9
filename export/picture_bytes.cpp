/*
 * Turns a picture request into file bytes, an image or a picture for a Qt device. A request with a
 * lower formula takes the drawing-area functions, one without it the single-pane functions.
 * DrawPicture does all drawing before it returns, and PictureBytes simply runs the resulting job
 * at once.
 */
#include "export/picture_bytes.h"

#include <QGuiApplication>

#include "core/error/error.h"
#include "core/scene/pane.h"
#include "core/scene/svg_pictures.h"
#include "core/text/cp1252.h"
#include "export/png_file.h"
#include "qt/picture_pdf.h"
#include "qt/scene_pictures.h"

namespace molvana {

namespace {

QString PdfTitle(const PictureRequest& request) {
    if (!request.title.empty()) return QString::fromStdString(request.title);
    // PaneCaption's text is converted from Windows-1252 first, since QString::fromStdString
    // expects UTF-8.
    QString title = QString::fromStdString(Cp1252ToUtf8(PaneCaption(request.upper)));
    if (request.lower) title += QStringLiteral(" / ") + QString::fromStdString(Cp1252ToUtf8(PaneCaption(*request.lower)));
    return title;
}

}  // namespace

Picture PictureOf(const PictureRequest& request) {
    return request.lower ? DrawingAreaPicture(request.upper, *request.lower, request.withFacts, request.upperName,
                                              request.lowerName, request.caption)
                         : PanePicture(request.upper, request.withFacts, request.upperName, request.caption);
}

QImage PictureImageOf(const PictureRequest& request) { return PictureImage(PictureOf(request), request.scale); }

PictureJob DrawPicture(const PictureRequest& request) {
    if (request.format == Format::kSvg) {
        std::string svg = request.lower ? DrawingAreaSvg(request.upper, *request.lower, request.withFacts,
                                                         request.upperName, request.lowerName, request.caption)
                                        : PaneSvg(request.upper, request.withFacts, request.upperName, request.caption);
        // The job owns the finished text and returns a copy, so it does not depend on the request
        // and can be called again.
        return [svg = std::move(svg)] { return svg; };
    }
    // The cast gives null both without an application and with a plain QCoreApplication. SVG has
    // already returned above, so it works without a graphical application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        throw OutputError(MessageId::kPictureNeedsGuiApplication,
                          {std::string(FormatName(request.format))});
    if (request.format == Format::kPdf) {
        std::string pdf = PicturePdf(PictureOf(request), PdfTitle(request));
        return [pdf = std::move(pdf)] { return pdf; };
    }
    // Drawing happens here, while the capture is initialised; only the PNG encoding waits until
    // the job is called.
    return [image = PictureImageOf(request)] { return PngFileBytes(image); };
}

std::string PictureBytes(const PictureRequest& request) { return DrawPicture(request)(); }

}  // namespace molvana
