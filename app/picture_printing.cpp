#include "app/picture_printing.h"

#include <stdexcept>

#include "core/error/error.h"
#include "qt/picture_pdf.h"

namespace molvana {

void PrintPicture(QPrinter& printer, const ShownPair& pair, bool withFacts) {
    printer.setDocName(QString::fromStdString(PairHeading(pair)));
    const QString heading = QString::fromStdString(withFacts ? PairHeadingWithFacts(pair) : PairHeading(pair));
    try {
        DrawPrintedPage(&printer, ShownPicture(pair), heading);
    } catch (const Error&) {
        const QString target = printer.outputFileName().isEmpty()
                                   ? QStringLiteral("der Drucker \u201E%1\u201C").arg(printer.printerName())
                                   : QStringLiteral("die Datei \u201E%1\u201C").arg(printer.outputFileName());
        throw std::runtime_error(
            QStringLiteral("Das Bild konnte nicht gedruckt werden: %1 nimmt keine Seite an").arg(target).toStdString());
    }
}

}  // namespace molvana
