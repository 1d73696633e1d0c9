// The core measures a label by the advances of the label font, so that a
// pane can fit its structure without a font at hand; it must never measure
// a label shorter than the window's own font draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/scene/structure_extent.h"
#include "qt/qt_canvas.h"
#include "recording_canvas.h"

namespace molvana::test {
namespace {

TEST(LabelAdvance, IsNeverShorterThanTheWindowsLabelFontDrawsALabel) {
    std::set<std::string> labels = {"", "W", "%%", "\xe4\xf0\x81", "(Cl)", "COOH", "NH2"};
    for (const Compound& compound : Compounds()) {
        RecordingCanvas recording;
        DrawStructure(recording, compound.formula, 0, 0);
        for (const Call& call : recording.calls)
            if (call.kind == Call::Kind::Text) labels.insert(call.text);
    }
    ASSERT_GT(labels.size(), 12u);
    Bitmap bitmap(10, 10);
    bitmap.Canvas().UseLabelFont();
    for (const std::string& label : labels) {
        const int drawn = bitmap.Canvas().TextWidth(label);
        EXPECT_GE(LabelAdvance(label), drawn) << label;
        // Rounding up adds under a pixel a character; beyond ASCII every
        // byte counts as an em.
        const bool ascii = std::all_of(label.begin(), label.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
        if (ascii) EXPECT_LE(LabelAdvance(label), drawn + static_cast<int>(label.size())) << label;
    }
}

}  // namespace
}  // namespace molvana::test
