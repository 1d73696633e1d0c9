/*
 * Turns a Picture into a one-page PDF held in memory, either on a page cut to the picture's size
 * or laid out under a heading on a given page. Both ways go through PdfFile, which sets up the
 * page before any painter opens on the writer and collects the bytes afterwards. DrawPrintedPage
 * takes any paint device, so a printer can share the layout.
 */
#include "qt/picture_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <functional>

#include "core/error/error.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

constexpr int kScreenDpi = 96;
constexpr qreal kPointsPerPixel = 72.0 / kScreenDpi;
constexpr qreal kHeadingPoints = 9;

// A PDF file of one page: `setUp` gives the writer its page, `paint`
// paints it and ends the painting.
std::string PdfFile(const QString& title, const std::function<void(QPdfWriter&)>& setUp,
                    const std::function<void(QPdfWriter&)>& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys the writer before the buffer is read, so nothing of the file is
        // still pending in it.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Molvana"));
        writer.setTitle(title);
        setUp(writer);
        paint(writer);
    }
    const QByteArray& bytes = buffer.data();
    if (bytes.isEmpty()) throw OutputError(MessageId::kPdfEmpty);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

std::string PicturePdf(const Picture& picture, const QString& title) {
    const auto setUp = [&picture](QPdfWriter& writer) {
        // At 96 dpi one device unit is one picture pixel, so draw needs no transform.
        writer.setResolution(kScreenDpi);
        // Page sizes are in points: 400 pixels become 300.
        const QSizeF points = QSizeF(picture.size) * kPointsPerPixel;
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    };
    return PdfFile(title, setUp, [&picture](QPdfWriter& writer) {
        QtCanvas canvas(&writer);
        // The painter is inactive when it could not begin on the writer.
        if (!canvas.Painter().isActive()) throw OutputError(MessageId::kPdfPageNotPainted);
        picture.draw(canvas);
        canvas.End();
    });
}

std::string PrintedPagePdf(const Picture& picture, const QString& heading, const QPageLayout& layout, int resolution,
                           const QString& title) {
    const auto setUp = [&](QPdfWriter& writer) {
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
    };
    return PdfFile(title, setUp, [&](QPdfWriter& writer) { DrawPrintedPage(&writer, picture, heading); });
}

void DrawPrintedPage(QPaintDevice* page, const Picture& picture, const QString& heading) {
    QtCanvas canvas(page);
    QPainter& painter = canvas.Painter();
    if (!painter.isActive()) throw OutputError(MessageId::kPageNotPainted);
    const qreal width = page->width();
    const qreal height = page->height();

    QFont headingFont(InstalledFamilyOr(QStringLiteral("Verdana")));
    // Sized in points, so the heading prints equally large at any resolution.
    headingFont.setPointSizeF(kHeadingPoints);
    painter.setFont(headingFont);
    painter.setPen(kWindowTextColor);
    const QRectF headingBox(0, 0, width, height);
    const QRectF headingUsed = painter.boundingRect(headingBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, heading);
    painter.drawText(headingBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, heading);

    // A gap of one heading line between the heading and the picture.
    const qreal top = headingUsed.height() * 2;
    // The tighter direction decides: a 500 x 400 picture on a 1000 x 1400 page with top 100 gets
    // min(2, 3.25) = 2.
    const qreal scale = std::min(width / picture.size.width(), (height - top) / picture.size.height());
    // Reached when twice the heading's height uses up the page.
    if (scale <= 0) throw OutputError(MessageId::kPageTooSmall);
    // Translating before scaling keeps these offsets in page units; only the picture is scaled.
    painter.translate((width - picture.size.width() * scale) / 2, top);
    painter.scale(scale, scale);
    picture.draw(canvas);
    canvas.End();
}

}  // namespace molvana
