#include "app/picture_printing.h"

#include "pane/picture_pdf.h"

namespace molvana {

void PrintPicture(QPrinter& printer, const ShownPair& pair) {
    printer.setDocName(PairHeading(pair));
    DrawPrintedPage(&printer, ShownPicture(pair), PairHeading(pair));
}

}  // namespace molvana
