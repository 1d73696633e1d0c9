// The drawing area's picture for the clipboard, in the forms other programs
// paste: PNG, Qt's image, SVG and the compounds as text.
#pragma once

#include <QMimeData>

#include <memory>

#include "app/shown_pair.h"

namespace molvana {

// image/png and Qt's image type at `deviceScale` times the resolution (the
// screen's device pixel ratio), image/svg+xml as the SVG canvas writes it,
// and the names with their formulas as text, with the compounds' facts
// when `withFacts`; the pictures' captions and the text's formulas in the
// `caption` style.
std::unique_ptr<QMimeData> PictureMimeData(const ShownPair& pair, qreal deviceScale, bool withFacts = false,
                                           CaptionStyle caption = CaptionStyle::kFormulaString);

}  // namespace molvana
