/*
 * Puts the compounds' facts onto panes that are already drawn. The facts are worked out from the
 * pair at each call and turned into text lines; both blocks and the relation then go through one
 * routine, so they differ only in their top and weight.
 */
#include "app/fact_sheet_block.h"

#include <QFontMetrics>

#include <string>
#include <vector>

#include "core/catalogue/pair_facts.h"
#include "qt/fonts.h"

namespace molvana {

namespace {

constexpr int kLabelFontPoints = 10;

// Qt's own text drawing, since the subscript digits have no Windows-1252
// byte for the canvas's text.
void DrawLines(QPainter& painter, const std::vector<std::string>& lines, int32_t top) {
    // drawText places a line by its baseline, so the ascent is added to turn a line's top into
    // that.
    const int ascent = painter.fontMetrics().ascent();
    for (const std::string& line : lines) {
        painter.drawText(QPoint(kFactsLeft, top + ascent), QString::fromStdString(line));
        top += kFactsLineHeight;
    }
}

}  // namespace

void DrawFactLines(QPainter& painter, const std::vector<std::string>& lines, int32_t top, bool bold) {
    painter.save();
    QFont font = MakeFont(QStringLiteral("Verdana"), PointsToPixels(kLabelFontPoints), bold);
    painter.setFont(font);
    painter.setPen(kFactsColour);
    DrawLines(painter, lines, top);
    painter.restore();
}

void DrawFactSheet(QPainter& painter, const CompoundPair& pair, int32_t height) {
    const PairFacts facts = FactsOfPair(pair);
    DrawFactLines(painter, FactsBlockLines(facts.upper), kFactsTop);
    DrawFactLines(painter, FactsBlockLines(facts.lower), PaneOffset(height) + kFactsTop);
    // The place counts three lines even if the lower block has fewer: with a pane offset of 296,
    // the top is 296 + 240 + 3 * 16 + 8 = 592.
    DrawFactLines(painter, {RelationLine(facts)}, RelationTop(height), /*bold=*/true);
}

}  // namespace molvana
