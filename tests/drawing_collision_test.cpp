// Clean drawings of the catalogue: in no row's picture does a bond stroke
// cross the letters of a label, nor do two labels overlap. Label boxes come
// from the metrics of the window's label font at its size; strokes are
// checked along their centre line.
#include <QFontMetrics>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "drawn_structure.h"
#include "qt/fonts.h"

namespace molvana::test {
namespace {

// Liang-Barsky clipping: whether any point of the segment lies inside the
// rectangle's pixels (both edges included).
bool Crosses(const Segment& s, const QRect& r) {
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - (r.left() - 0.5), (r.right() + 0.5) - s.x1, s.y1 - (r.top() - 0.5),
                        (r.bottom() + 0.5) - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// What collides in the picture of one formula string, in words; empty
// when the drawing is clean.
std::vector<std::string> Collisions(const std::string& formula, const QFontMetrics& metrics) {
    RecordingCanvas canvas;
    DrawStructure(canvas, formula, kPaneStartX, kPaneBaseLine);
    const Drawing drawing = ReadDrawing(canvas.calls, metrics);
    const std::vector<Label>& labels = drawing.labels;
    const std::vector<Segment>& strokes = drawing.strokes;
    std::vector<std::string> found;
    const auto where = [](const Label& l) {
        return "\"" + l.text + "\" at " + std::to_string(l.letters.x()) + "," + std::to_string(l.letters.y());
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].letters.intersects(labels[j].letters))
                found.push_back(where(labels[i]) + " overlaps " + where(labels[j]));
        for (const Segment& s : strokes)
            if (Crosses(s, labels[i].letters))
                found.push_back("stroke " + std::to_string(s.x1) + "," + std::to_string(s.y1) + "-" +
                                std::to_string(s.x2) + "," + std::to_string(s.y2) + " crosses " +
                                where(labels[i]));
    }
    return found;
}

TEST(CleanDrawings, NoStrokeCrossesALabelAndNoLabelsOverlap) {
    const QFontMetrics metrics(MakeFont(QStringLiteral("Verdana"), PointsToPixels(10)));
    const auto compounds = Compounds();
    for (size_t row = 0; row < compounds.size(); ++row) {
        const std::vector<std::string> found = Collisions(compounds[row].formula, metrics);
        for (const std::string& collision : found)
            ADD_FAILURE() << "row " << row << " " << compounds[row].formula << ": " << collision;
    }
}

// Branches side by side take turns below and above the chain, whatever
// their mix, so that their hydrogens stay apart.
TEST(CleanDrawings, NeighbouringBranchesKeepTheirHydrogensApart) {
    const QFontMetrics metrics(MakeFont(QStringLiteral("Verdana"), PointsToPixels(10)));
    const char* const formulas[] = {
        "CH3-CH2-CH(C2H5)-CH(C2H5)-CH2-CH3",
        "CH3-CH(CH3)-CH(C2H5)-CH2-CH3",
        "CH3-CH2-CH(C2H5)-CH(CH3)-CH3",
        "CH3-CH(CH3)-CH(CH3)-CH(CH3)-CH3",
        "CH3-CH2-CH(C2H5)-CH(C2H5)-CH(C2H5)-CH2-CH3",
        "CH3-CH(CH3)-CH(CH3)-CH(C2H5)-CH2-CH3",
        "CH3-CH(CH3)-CH(CH3)-CH(CH3)-CH(C2H5)-CH2-CH3",
        "CH3-CH2-CH(C2H5)-CH(CH3)-CH(C2H5)-CH2-CH3",
        "CH3-CH(CH3)-CH(C2H5)-CH(CH3)-CH3",
        "CH3-CH2-CH(C2H5)-CH(C2H5)-CH(NH2)-COOH",
        "CH2=C(CH3)-CH(CH3)-CH3",
        "CH2=C(CH3)-CH(C2H5)-CH2-CH3",
        "CH3-C(CH3)=C(CH3)-CH3",
        "CH3-C(CH3)2-CH(CH3)-CH3",
        "CH3-CH(CH3)-C(CH3)2-CH3",
        "CH3-CH2-CH(C2H5)-C(CH3)2-CH(C2H5)-CH2-CH3",
        "CH3-C(CH3)2-C(CH3)2-CH3",
        "CH2=C(CH3)-C(CH3)2-CH(NH2)-COOH",
    };
    for (const char* formula : formulas)
        for (const std::string& collision : Collisions(formula, metrics)) ADD_FAILURE() << formula << ": " << collision;
}

}  // namespace
}  // namespace molvana::test
