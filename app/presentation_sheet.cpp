/*
 * Draws two panes one above the other, each under a heading, and optionally their facts, by giving
 * the painter a transform per pane and then drawing in the pane's own coordinates. The band
 * constants fix the sheet's unscaled height, from which PresentedPaneTransform takes scale and
 * position. The band heights and the offsets used for drawing must therefore change together, or
 * the parts run into each other.
 */
#include "app/presentation_sheet.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "app/fact_sheet_block.h"
#include "core/catalogue/pair_facts.h"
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
// With the Steckbrief: a block below each pane's shown rows, and the
// relation's line at the sheet's foot.
constexpr int kFactsGap = 6;
// One gap above the lines and two below, which keep the upper block clear of the lower pane's
// heading.
constexpr int kFactsBand = kFactsGap + kFactsLines * kFactsLineHeight + 2 * kFactsGap;
constexpr int kRelationBand = kRelationGap + kFactsLineHeight;

int BandHeight(bool withFacts) { return kBandHeight + (withFacts ? kFactsBand : 0); }

int SheetHeight(bool withFacts) { return kSheetTopMargin + 2 * BandHeight(withFacts) + (withFacts ? kRelationBand : 0); }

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
    // The line lies above the shown rows, from y = -14 to 16 in pane coordinates; the transform's
    // shift brings it onto the sheet.
    const QRectF line(kPaneStartX, kShownPaneTop - kHeadingHeight, kPaneWidth - kCaptionRightMargin - kPaneStartX,
                      kHeadingHeight);
    painter.setFont(HeadingFont(name, line.width()));
    painter.setPen(kHeadingColour);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

}  // namespace

QTransform PresentedPaneTransform(QSize screen, SheetPane pane, bool withFacts) {
    const int sheetHeight = SheetHeight(withFacts);
    const qreal scale = std::min(static_cast<qreal>(screen.width()) / kSheetWidth,
                                 static_cast<qreal>(screen.height()) / sheetHeight);
    const int bandTop = kSheetTopMargin + (pane == SheetPane::kUpper ? 0 : BandHeight(withFacts));
    // Qt applies the last call first: a point is shifted into its band, then scaled, then centred.
    // In the upper pane the shift is 6 + 30 - 16 = 20, so the heading's top at -14 lands at 6,
    // just below the margin.
    QTransform transform;
    transform.translate((screen.width() - kSheetWidth * scale) / 2, (screen.height() - sheetHeight * scale) / 2);
    transform.scale(scale, scale);
    transform.translate(0, bandTop + kHeadingHeight - kShownPaneTop);
    return transform;
}

void DrawPresentationSheet(QtCanvas& canvas, QSize screen, const CompoundPair& pair, bool withFacts) {
    const QTransform upper = PresentedPaneTransform(screen, SheetPane::kUpper, withFacts);
    const QTransform lower = PresentedPaneTransform(screen, SheetPane::kLower, withFacts);
    DrawPresentedPane(canvas, upper, pair.upper);
    DrawPresentedPane(canvas, lower, pair.lower);
    if (!withFacts) return;
    QPainter& painter = canvas.Painter();
    const PairFacts facts = FactsOfPair(pair);
    const int blockTop = kShownPaneBottom + kFactsGap;
    // setTransform replaces the current transform, here the lower pane's, left by the last
    // DrawPresentedPane.
    painter.setTransform(upper);
    DrawFactLines(painter, FactsBlockLines(facts.upper), blockTop);
    painter.setTransform(lower);
    DrawFactLines(painter, FactsBlockLines(facts.lower), blockTop);
    // Still in the lower pane's coordinates, so the relation follows that pane's block.
    DrawFactLines(painter, {RelationLine(facts)}, blockTop + kFactsLines * kFactsLineHeight + kRelationGap, /*bold=*/true);
}

void DrawPresentedPane(QtCanvas& canvas, const QTransform& paneToScreen, const Compound& compound) {
    QPainter& painter = canvas.Painter();
    painter.setTransform(paneToScreen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawHeading(painter, FromCp1252(compound.name));
    DrawSinglePane(canvas, compound.formula);
}

}  // namespace molvana
