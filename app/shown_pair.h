// The two compounds the drawing area shows, and the texts that go with its
// picture: names and formula strings for the clipboard, a heading for the
// printed page, a file name.
#pragma once

#include <QString>

#include "core/catalogue/catalogue.h"
#include "qt/picture.h"

namespace molvana {

// Names and formula strings as Windows-1252 bytes.
struct ShownPair {
    Compound upper;
    Compound lower;
};

// The whole drawing area as the window draws it.
Picture ShownPicture(const ShownPair& pair);

// One line for each pane, "name: formula" with "#" for the triple bond.
QString PairText(const ShownPair& pair);

// "<upper name> (oben), <lower name> (unten)".
QString PairHeading(const ShownPair& pair);

// Both names joined by "und", made safe as a file name the way the
// exporter names its files, then "." and the extension.
QString PairFileName(const ShownPair& pair, const QString& extension);

}  // namespace molvana
