// The drawing area's picture on a printer.
#pragma once

#include <QPrinter>

#include "app/shown_pair.h"

namespace molvana {

// One page: the names as a small heading (with the compounds' facts when
// `withFacts`), the picture as vectors scaled to the printable width and
// centred. Into a PDF file, the file is written whole or not at all, as
// Save writes. Throws std::runtime_error with a German message naming the
// printer or file when it takes no page, and for a file the reason.
void PrintPicture(QPrinter& printer, const ShownPair& pair, bool withFacts = false);

}  // namespace molvana
