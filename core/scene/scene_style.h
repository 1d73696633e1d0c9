// The look of every sheet, in one place: the structure's pen, the fonts of
// the labels, the Steckbrief's lines and the Präsentation's headings, and
// their colours. The window, its pictures, the exporter and the browser page
// all draw with these figures; the page's style sheet names them where it
// draws outside the pictures.
#pragma once

#include <cstdint>
#include <string_view>

namespace molvana {

struct Colour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

inline constexpr Colour kBackgroundColour{255, 255, 255};

// The structure pen: 2 pixels, blue.
inline constexpr Colour kStructureColour{0, 0, 255};
inline constexpr int32_t kStructurePenWidth = 2;

// Every text is Verdana, or where it is missing DejaVu Sans, whose
// metrics the ascents below are.
inline constexpr std::string_view kFontFamily = "Verdana";
inline constexpr std::string_view kFontStandIn = "DejaVu Sans";

enum class TextStyle {
    kLabel,     // atom labels and captions: 13 px (10 pt), black
    kFacts,     // a Steckbrief block's lines: as a label, in a quieter grey
    kRelation,  // the relation's line: the block's grey, bold
    kHeading,   // a Präsentation heading: 22 px bold, the navy of the window's list headings
    kStrong,    // as a label, bold: the Präsentation's relation
};

struct FontStyle {
    int32_t pixels;   // the font's pixel size
    int32_t ascent;   // from a line's top to its baseline
    int32_t descent;  // from the baseline to the line's bottom
    bool bold;
    Colour colour;
};

inline constexpr Colour kFactsColour{96, 96, 96};
inline constexpr Colour kHeadingColour{0, 0, 128};

constexpr FontStyle StyleOf(TextStyle style) {
    switch (style) {
        case TextStyle::kFacts: return {13, 12, 3, false, kFactsColour};
        case TextStyle::kRelation: return {13, 12, 3, true, kFactsColour};
        case TextStyle::kHeading: return {22, 20, 5, true, kHeadingColour};
        case TextStyle::kStrong: return {13, 12, 3, true, {0, 0, 0}};
        case TextStyle::kLabel: break;
    }
    return {13, 12, 3, false, {0, 0, 0}};
}

}  // namespace molvana
