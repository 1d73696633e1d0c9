// Drawings a teacher can trust: every row of the catalogue draws as one
// connected structure, each carbon with four bonds, no label on another or
// inside a ring.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "core/text/cp1252.h"
#include "cp1252_text.h"
#include "drawn_structure.h"
#include "qt/fonts.h"

namespace molvana::test {
namespace {

// A stroke's end this near a label's letters joins the stroke to the label:
// across the catalogue, bonds stop 4 to 12 pixels short of the letters, and
// no stroke ends between 13 and 20 pixels from the nearest letters.
constexpr double kLabelReach = 13.0;
// A stroke's end this near a ring's corner joins it to that carbon.
constexpr double kCornerReach = 3.0;
// Letters of two labels closer than this read as one on the other; apart
// from such faults the catalogue's labels keep 16 pixels or more.
constexpr double kLabelGap = 10.0;
// The hexagon's inner radius: letters nearer the centre lie inside the ring.
constexpr double kRingInside = 35.0;

enum class Fault {
    Pieces,           // drawn in more than one piece
    FreeEnd,          // a stroke ending in nothing
    CarbonBonds,      // a "C" with other than four bonds
    RingCarbonBonds,  // a ring's carbon with more than one bond from outside
    LabelOnLabel,
    LabelInRing,
};

struct Found {
    Fault fault;
    std::string where;
};

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string Where(const Label& l) { return "\"" + l.text + "\" at " + At(l.letters.x(), l.letters.y()); }
std::string Where(const Segment& s) { return "stroke " + At(s.x1, s.y1) + "-" + At(s.x2, s.y2); }

class Pieces {
public:
    explicit Pieces(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), size_t{0}); }
    size_t Find(size_t i) { return parent_[i] == i ? i : parent_[i] = Find(parent_[i]); }
    void Join(size_t a, size_t b) { parent_[Find(a)] = Find(b); }
    size_t Count() {
        std::set<size_t> roots;
        for (size_t i = 0; i < parent_.size(); ++i) roots.insert(Find(i));
        return roots.size();
    }

private:
    std::vector<size_t> parent_;
};

// What one end of a stroke touches: the nearest label or ring corner in
// reach, or nothing.
struct End {
    enum class Kind { Nothing, Label, Corner } kind = Kind::Nothing;
    size_t index = 0;  // of the label or the ring
    QPoint corner;

    bool operator==(const End&) const = default;
};

End Touched(const Drawing& d, QPoint point) {
    End best;
    double nearest = 1e9;
    for (size_t i = 0; i < d.labels.size(); ++i) {
        const double distance = Distance(point, d.labels[i].letters);
        if (distance <= kLabelReach && distance < nearest) {
            nearest = distance;
            best = {End::Kind::Label, i, {}};
        }
    }
    for (size_t r = 0; r < d.rings.size(); ++r)
        for (const QPoint corner : d.rings[r].corners) {
            const double distance = Distance(point, corner);
            if (distance <= kCornerReach && distance < nearest) {
                nearest = distance;
                best = {End::Kind::Corner, r, corner};
            }
        }
    return best;
}

bool IsRingEdge(const Drawing& d, size_t stroke) {
    return std::any_of(d.rings.begin(), d.rings.end(), [stroke](const Ring& ring) {
        return std::find(ring.edgeStrokes.begin(), ring.edgeStrokes.end(), stroke) != ring.edgeStrokes.end();
    });
}

bool IsCarbon(const Drawing& d, const End& end) {
    return end.kind == End::Kind::Label && d.labels[end.index].text == "C";
}

// What is wrong with a drawing; empty when it is a structure a teacher can
// show.
std::vector<Found> StructureFaults(const std::vector<Call>& calls) {
    static const QFontMetrics metrics(MakeFont(QStringLiteral("Verdana"), PointsToPixels(10)));
    const Drawing d = ReadDrawing(calls, metrics);
    std::vector<Found> found;

    // The pieces are the labels, then the rings, then the strokes.
    const size_t ringBase = d.labels.size(), strokeBase = ringBase + d.rings.size();
    Pieces pieces(strokeBase + d.strokes.size());
    const auto piece = [&](const End& end) { return end.kind == End::Kind::Label ? end.index : ringBase + end.index; };

    std::vector<int> carbonBonds(d.labels.size(), 0);
    std::map<std::pair<int, int>, int> cornerBonds;  // bonds from outside at each ring corner
    for (size_t r = 0; r < d.rings.size(); ++r)
        for (const size_t edge : d.rings[r].edgeStrokes) pieces.Join(strokeBase + edge, ringBase + r);

    for (size_t i = 0; i < d.strokes.size(); ++i) {
        if (IsRingEdge(d, i)) continue;
        const Segment& s = d.strokes[i];
        const End a = Touched(d, QPoint(s.x1, s.y1)), b = Touched(d, QPoint(s.x2, s.y2));
        for (const End& end : {a, b})
            if (end.kind != End::Kind::Nothing) pieces.Join(strokeBase + i, piece(end));
        if (a.kind == End::Kind::Nothing || b.kind == End::Kind::Nothing) {
            found.push_back({Fault::FreeEnd, Where(s) + " ends in nothing"});
            continue;
        }
        if (a == b) continue;  // a mark beside one label: an electron pair
        for (const End& end : {a, b}) {
            if (IsCarbon(d, end)) ++carbonBonds[end.index];
            if (end.kind == End::Kind::Corner) ++cornerBonds[{end.corner.x(), end.corner.y()}];
        }
    }
    if (const size_t count = pieces.Count(); count > 1)
        found.push_back({Fault::Pieces, "drawn in " + std::to_string(count) + " pieces"});

    for (size_t i = 0; i < d.labels.size(); ++i)
        if (d.labels[i].text == "C" && carbonBonds[i] != 4)
            found.push_back({Fault::CarbonBonds, Where(d.labels[i]) + " with " + std::to_string(carbonBonds[i]) + " bonds"});
    // A ring's carbon has its two ring bonds, its share of the ring's double
    // bonds, and a hydrogen or one bond from outside in the hydrogen's place.
    for (const auto& [corner, bonds] : cornerBonds)
        if (bonds > 1)
            found.push_back({Fault::RingCarbonBonds, "ring carbon at " + At(corner.first, corner.second) + " with " +
                                                         std::to_string(3 + bonds) + " bonds"});

    for (size_t i = 0; i < d.labels.size(); ++i) {
        for (size_t j = i + 1; j < d.labels.size(); ++j)
            if (Gap(d.labels[i].letters, d.labels[j].letters) < kLabelGap)
                found.push_back({Fault::LabelOnLabel, Where(d.labels[i]) + " on " + Where(d.labels[j])});
        for (const Ring& ring : d.rings)
            if (Distance(ring.centre, d.labels[i].letters) < kRingInside)
                found.push_back({Fault::LabelInRing, Where(d.labels[i]) + " inside the ring"});
    }
    return found;
}

std::vector<Found> StructureFaults(const std::string& formula) {
    RecordingCanvas canvas;
    DrawStructure(canvas, formula, kPaneStartX, kPaneBaseLine);
    return StructureFaults(canvas.calls);
}

std::set<Fault> Kinds(const std::vector<Found>& found) {
    std::set<Fault> kinds;
    for (const Found& f : found) kinds.insert(f.fault);
    return kinds;
}

TEST(StructureDrawings, EachFaultIsSeenWhereTheRulesDrawIt) {
    using enum Fault;
    const std::pair<const char*, std::set<Fault>> cases[] = {
        // Former strings of the catalogue: the ring stands apart from the
        // chain, whose last carbon keeps three bonds.
        {"CH2=CH-(C6H6)", {Pieces, CarbonBonds}},
        {"CH3-CO-CH=CH-(C6H6)", {Pieces, CarbonBonds}},
        {"(C6H6)-CO-CH(OH)-(C6H6)", {Pieces, CarbonBonds}},
        // The methyl group's left hydrogen sits on the amino group's right
        // one, both hanging below the chain.
        {"CH3-CH(NH2)-CH(CH3)-CH3", {Pieces, LabelOnLabel}},
        // A carbon with five bonds, a methylene group whose bond to the
        // ring ends short of it, a double bond onto a ring carbon, a letter
        // inside the ring.
        {"CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", {CarbonBonds}},
        {"(OH)-(CH2)-(C6H6)-(OH)", {Pieces, FreeEnd, CarbonBonds}},
        {"CH2=(C6H6)", {RingCarbonBonds}},
        {"(OH)(C6H6)", {Pieces, FreeEnd, LabelInRing}},
        // Well drawn: a terminal triple bond, whose strokes are drawn twice
        // on the same pixels, and one whose two sets lie a pixel apart; the
        // "C" and "l" of a side chlorine, drawn as two labels, are one.
        {"CH3-CH2-CH2-C#CH", {}},
        {"CH3-CH2-CH2-CH2-C#CH", {}},
        {"CH#CH", {}},
        {"CH3-CH(Cl)-CH3", {}},
        {"(C6H6)-CH=CH2", {}},
        // After a methyl branch the amino or methyl branch turns upwards; a
        // hydroxy group before a ring keeps clear of it.
        {"CH3-CH(CH3)-CH(NH2)-COOH", {}},
        {"CH3-CH2-CH(CH3)-CH(CH3)-COOH", {}},
        // An ethyl or methyl branch taking its turn above stays bonded.
        {"CH3-CH2-CH(C2H5)-CH(C2H5)-CH2-CH3", {}},
        {"CH3-C(CH3)=C(CH3)-CH3", {}},
        // Beside a carbon with two methyl groups, the longer bond is whole.
        {"CH3-CH(CH3)-C(CH3)2-CH(C2H5)-CH3", {}},
        {"(OH)-(C6H6)-CH2-CH(NH2)-COOH", {}},
        // The groups of the chain's other atoms.
        {"CH3-CH2-O-CH2-CH3", {}},
        {"CH3-OOC-CH=CH-COO-CH3", {}},
        {"CHO-(C6H6)-NH-CO-CH3", {}},
        {"(C6H6)-N=N-(C6H6)", {}},
        {"CH3-CH2-C(CH3)=CH-CH3", {}},
        {"CH3-C(CH3)2-CH3", {}},
        {"CH3-CH2-(NO2)", {}},
        {"(NO2)-(C6H6)-CH3", {}},
    };
    for (const auto& [formula, faults] : cases) {
        const std::vector<Found> found = StructureFaults(Formula(formula));
        std::string seen;
        for (const Found& f : found) seen += "\n  " + f.where;
        EXPECT_EQ(Kinds(found), faults) << formula << seen;
    }
}

TEST(StructureDrawings, EveryRowDrawsOneStructureWithFourBondsAtEachCarbon) {
    const auto compounds = Compounds();
    ASSERT_FALSE(compounds.empty());
    for (size_t row = 0; row < compounds.size(); ++row) {
        const std::vector<Found> found = StructureFaults(compounds[row].formula);
        for (const Found& f : found)
            ADD_FAILURE() << "row " << row << " " << Cp1252ToUtf8(compounds[row].formula) << " ("
                          << Cp1252ToUtf8(compounds[row].name) << "): " << f.where;
    }
}

}  // namespace
}  // namespace molvana::test
