// What a structure pane is drawn on: the renderer's canvas, and what a pane
// adds around the structure: the label font, the structure pen and the
// caption placed by its right end. The window's bitmap, its printer and PDF
// pages, and the SVG pictures all implement it, so they draw one scene.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/render/structure.h"

namespace molvana {

class SceneCanvas : public Canvas {
public:
    // The label font, 10 points in the window-text colour, and a clear
    // brush: set once before the panes are drawn.
    virtual void UseLabelFont() = 0;
    // The structure pen, 2 pixels blue: set before each pane's structure.
    virtual void UseStructurePen() = 0;
    // Text (Windows-1252) whose right end is at x = right and whose top is at y.
    virtual void RightAlignedText(int32_t right, int32_t y, std::string_view text) = 0;
};

}  // namespace molvana
