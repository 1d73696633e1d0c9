// The drawing area's picture on a printer.
#pragma once

#include <functional>

#include "app/shown_pair.h"

class QPrinter;
class QWidget;

namespace molvana {

// One page: the names as a small heading (with the compounds' facts when
// `withFacts`), the picture as vectors scaled to the printable width and
// centred. askPrinter sets up the printer and returns whether to print;
// when empty, Qt's print dialog asks, over dialogParent. Into a PDF file,
// the file is written whole or not at all, as Save writes. Throws
// std::runtime_error with a German message naming the printer or file when
// it takes no page, for a file the reason, and when the printing module
// (print_module.h) cannot be loaded.
void PrintPicture(const ShownPair& pair, bool withFacts, CaptionStyle caption, QWidget* dialogParent,
                  const std::function<bool(QPrinter&)>& askPrinter);

}  // namespace molvana
