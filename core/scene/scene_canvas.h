// What a sheet is drawn on: the renderer's canvas, and what the sheets add
// around the structures: the label font, the structure pen, the caption
// placed by its right end, and UTF-8 text in a named style (scene_style.h).
// The window's bitmap, its printer and PDF pages, and the SVG pictures all
// implement it, so they draw one scene.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/render/structure.h"
#include "core/scene/scene_style.h"

namespace molvana {

class SceneCanvas : public Canvas {
public:
    // The label font in the window-text colour, and a clear brush: set once
    // before the panes are drawn.
    virtual void UseLabelFont() = 0;
    // The structure pen, 2 pixels blue: set before each pane's structure.
    virtual void UseStructurePen() = 0;
    // Text (Windows-1252) whose right end is at x = right and whose top is at y.
    virtual void RightAlignedText(int32_t right, int32_t y, std::string_view text) = 0;
    // The same for UTF-8 text in the label font (a caption beyond
    // Windows-1252: subscript digits, "≡").
    virtual void RightAlignedUtf8Text(int32_t right, int32_t y, std::string_view utf8) = 0;
    // UTF-8 text in `style` whose top-left corner is at (x, y). The font and
    // pen in use for the calls above stay as they were.
    virtual void StyledText(int32_t x, int32_t y, std::string_view utf8, TextStyle style) = 0;
    // UTF-8 lines in `style`, each drawn as StyledText from x, the first
    // one's top at `top`, `lineHeight` apart; a canvas that keeps pictures
    // may keep the lines as one.
    virtual void StyledLines(int32_t x, int32_t top, int32_t lineHeight, std::span<const std::string> lines,
                             TextStyle style) {
        for (const std::string& line : lines) {
            StyledText(x, top, line, style);
            top += lineHeight;
        }
    }
    // UTF-8 text in `style` on one line from x to x + width whose top is at
    // y and which is `height` high: from the line's left end, centred
    // between its top and bottom, and in a smaller size when the text is
    // wider than the line, so that its end is never lost.
    virtual void FittedText(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view utf8,
                            TextStyle style) = 0;
    // Every stroke and letter drawn after this call, until the next one, is
    // drawn `factor` times its size about the point (x, y), pens and fonts
    // alike; a factor of 1 draws them as given again.
    virtual void ScaleAbout(int32_t x, int32_t y, double factor) = 0;
};

}  // namespace molvana
