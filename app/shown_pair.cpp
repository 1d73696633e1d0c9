/*
 * Fills a picture request with a pair's formulas, names and heading, and switches the facts off.
 */
#include "app/shown_pair.h"

namespace molvana {

PictureRequest ShownPictureRequest(const ShownPair& pair, CaptionStyle caption, Format format, double scale) {
    return {pair.upper.formula, pair.lower.formula, format, scale, PairHeading(pair), /*withFacts=*/false,
            pair.upper.name, pair.lower.name, caption};
}

}  // namespace molvana
