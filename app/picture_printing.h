// The drawing area's picture on a printer.
#pragma once

#include <QPrinter>

#include "app/shown_pair.h"

namespace molvana {

// One page: the names as a small heading (with the compounds' facts when
// `withFacts`), the picture as vectors scaled to the printable width and
// centred. Throws std::runtime_error with a German message naming the
// printer or file when it takes no page.
void PrintPicture(QPrinter& printer, const ShownPair& pair, bool withFacts = false);

}  // namespace molvana
