// How large the Präsentation draws the element letters: every catalogue row
// laid out as both halves of the sheet (a pair's common scale is the
// smaller of its two rows' own), at the projector sizes schools have, with
// and without the Steckbrief. Prints, per size, the smallest letter height
// over the catalogue, how many rows reach 4 % of the screen's height, and
// the rows below it whose structure does not fill its half (none, when the
// layout does its job). A letter's height is the label font's line (ascent and
// descent, 15 pixels in the window) at the structures' scale.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/presentation_sheet.h"
#include "core/scene/scene_style.h"
#include "core/text/cp1252.h"

namespace {

constexpr double kGoalShare = 0.04;

struct Screen {
    int width;
    int height;
};

// Whether the structure of a row laid out as both halves reaches its half's
// width or the height of its rows: it could be drawn no larger.
bool FillsItsHalf(const molvana::PresentationLayout& layout) {
    const molvana::PresentedHalf& half = layout.upper;
    return half.ink.Width() * layout.structureScale >= half.width - 2 ||
           half.ink.Height() * layout.structureScale >= half.roomHeight - 2;
}

}  // namespace

int main() {
    using namespace molvana;
    const FontStyle label = StyleOf(TextStyle::kLabel);
    const double lineHeight = label.ascent + label.descent;
    for (const Screen screen : {Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}}) {
        for (const bool withFacts : {false, true}) {
            double smallest = 1e9;
            std::string smallestName;
            size_t reaching = 0;
            std::vector<std::string> short_;  // below the goal, not filling its half
            for (const Compound& compound : Compounds()) {
                const PresentationLayout layout =
                    LayOutPresentation({compound, compound}, withFacts, screen.width, screen.height);
                const double letters = lineHeight * layout.structureScale;
                if (letters < smallest) {
                    smallest = letters;
                    smallestName = Cp1252ToUtf8(compound.name);
                }
                if (letters >= kGoalShare * screen.height) ++reaching;
                else if (!FillsItsHalf(layout)) short_.push_back(Cp1252ToUtf8(compound.name));
            }
            const size_t rows = Compounds().size();
            std::printf("%dx%d %s: smallest letters %.1f px (%.2f %%, %s); %zu of %zu rows reach %.0f %% (%.1f px), "
                        "so %.1f %% of the pairs\n",
                        screen.width, screen.height, withFacts ? "with Steckbrief" : "drawing alone", smallest,
                        100 * smallest / screen.height, smallestName.c_str(), reaching, rows, 100 * kGoalShare,
                        kGoalShare * screen.height,
                        100.0 * static_cast<double>(reaching * reaching) / static_cast<double>(rows * rows));
            // A row below the goal should be one whose structure is as large
            // as its half allows.
            std::printf("  below the goal though smaller than its half: %zu", short_.size());
            for (const std::string& name : short_) std::printf(" %s;", name.c_str());
            std::printf("\n");
        }
    }
    return 0;
}
