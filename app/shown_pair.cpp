#include "app/shown_pair.h"

#include "qt/scene_pictures.h"

namespace molvana {

Picture ShownPicture(const ShownPair& pair) { return DrawingAreaPicture(pair.upper.formula, pair.lower.formula); }

PictureRequest ShownPictureRequest(const ShownPair& pair, Format format, double scale) {
    return {pair.upper.formula, pair.lower.formula, format, scale, PairHeading(pair)};
}

}  // namespace molvana
