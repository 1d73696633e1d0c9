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
    const int ascent = painter.fontMetrics().ascent();
    for (const std::string& line : lines) {
        painter.drawText(QPoint(kFactsLeft, top + ascent), QString::fromStdString(line));
        top += kFactsLineHeight;
    }
}

}  // namespace

void DrawFactSheet(QPainter& painter, const CompoundPair& pair, int32_t height) {
    const PairFacts facts = FactsOfPair(pair);
    painter.save();
    QFont font = MakeFont(QStringLiteral("Verdana"), PointsToPixels(kLabelFontPoints));
    painter.setFont(font);
    painter.setPen(kFactsColour);
    DrawLines(painter, FactsBlockLines(facts.upper), kFactsTop);
    DrawLines(painter, FactsBlockLines(facts.lower), PaneOffset(height) + kFactsTop);
    font.setBold(true);
    painter.setFont(font);
    DrawLines(painter, {RelationLine(facts)}, RelationTop(height));
    painter.restore();
}

}  // namespace molvana
