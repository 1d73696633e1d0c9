#include "app/presentation_sheet.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "core/scene/pane.h"
#include "core/scene/scene.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

// The sheet in the window's pixels: a small margin at the top, then for
// each pane a heading band and the pane's shown rows.
constexpr int kSheetTopMargin = 6;
constexpr int kHeadingHeight = 30;
constexpr int kHeadingPixels = 22;
constexpr int kBandHeight = kHeadingHeight + kShownPaneBottom - kShownPaneTop;
constexpr int kSheetWidth = kPaneWidth;
constexpr int kSheetHeight = kSheetTopMargin + 2 * kBandHeight;

// The colour of the window's list headings.
const QColor kHeadingColour{0, 0, 128};

QFont HeadingFont(const QString& name, qreal width) {
    QFont font = MakeFont(QStringLiteral("Verdana"), kHeadingPixels, /*bold=*/true);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(name);
    // A name too long for the line gets a smaller font rather than losing its end.
    if (advance > width) font.setPixelSize(std::max(1, static_cast<int>(std::floor(kHeadingPixels * width / advance))));
    return font;
}

void DrawHeading(QPainter& painter, const QString& name) {
    const QRectF line(kPaneStartX, kShownPaneTop - kHeadingHeight, kPaneWidth - kCaptionRightMargin - kPaneStartX,
                      kHeadingHeight);
    painter.setFont(HeadingFont(name, line.width()));
    painter.setPen(kHeadingColour);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

}  // namespace

QTransform PresentedPaneTransform(QSize screen, SheetPane pane) {
    const qreal scale = std::min(static_cast<qreal>(screen.width()) / kSheetWidth,
                                 static_cast<qreal>(screen.height()) / kSheetHeight);
    const int bandTop = kSheetTopMargin + (pane == SheetPane::kUpper ? 0 : kBandHeight);
    QTransform transform;
    transform.translate((screen.width() - kSheetWidth * scale) / 2, (screen.height() - kSheetHeight * scale) / 2);
    transform.scale(scale, scale);
    transform.translate(0, bandTop + kHeadingHeight - kShownPaneTop);
    return transform;
}

void DrawPresentationSheet(QtCanvas& canvas, QSize screen, const Compound& upper, const Compound& lower) {
    DrawPresentedPane(canvas, PresentedPaneTransform(screen, SheetPane::kUpper), upper);
    DrawPresentedPane(canvas, PresentedPaneTransform(screen, SheetPane::kLower), lower);
}

void DrawPresentedPane(QtCanvas& canvas, const QTransform& paneToScreen, const Compound& compound) {
    QPainter& painter = canvas.Painter();
    painter.setTransform(paneToScreen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawHeading(painter, FromCp1252(compound.name));
    DrawSinglePane(canvas, compound.formula);
}

}  // namespace molvana
