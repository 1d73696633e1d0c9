#include "app/picture_printing.h"

#include "qt/picture_pdf.h"

#include <stdexcept>

namespace molvana {

void PrintPicture(QPrinter& printer, const ShownPair& pair) {
    printer.setDocName(PairHeading(pair));
    try {
        DrawPrintedPage(&printer, ShownPicture(pair), PairHeading(pair));
    } catch (const std::runtime_error&) {
        const QString target = printer.outputFileName().isEmpty()
                                   ? QStringLiteral("der Drucker \u201E%1\u201C").arg(printer.printerName())
                                   : QStringLiteral("die Datei \u201E%1\u201C").arg(printer.outputFileName());
        throw std::runtime_error(
            QStringLiteral("Das Bild konnte nicht gedruckt werden: %1 nimmt keine Seite an").arg(target).toStdString());
    }
}

}  // namespace molvana
