// What assistive technology learns about the window: names that tell the
// upper list from the lower, each list labelled by its heading, the notes
// named as such, the drawing area as a picture whose description names both
// compounds and reads their formulas (and announces each change), and none
// of the window's hidden or purely arranging parts.
#pragma once

#include <string>

namespace molvana {

class TForm1;


// Names the controls and keeps the drawing area's description current.
void MakeAccessible(TForm1& form);

// The drawing area's description for the two selections (UTF-8), such as
// "oben: Ethanol, C H 3, C H 2, O H; unten: Methanol, C H 3, O H".
std::string DrawingDescription(TForm1& form);

// Describes the drawing anew, with the change event a screen reader listens
// for; the lists' selections do so by themselves.
void DescribeDrawing(TForm1& form);

}  // namespace molvana
