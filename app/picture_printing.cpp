#include "app/picture_printing.h"

#include <QFile>

#include <stdexcept>

#include "app/picture_files.h"
#include "core/error/error.h"
#include "io/atomic_file.h"
#include "qt/picture_pdf.h"

namespace molvana {

namespace {

[[noreturn]] void TakesNoPage(const QString& target) {
    throw std::runtime_error(
        QStringLiteral("Das Bild konnte nicht gedruckt werden: %1 nimmt keine Seite an").arg(target).toStdString());
}

// Printing into a PDF file: the page is made as bytes and written as Save
// writes, whole or not at all, so that a full disk leaves no empty or
// partial file and says why; a pipe or device is refused.
void PrintIntoPdfFile(const QPrinter& printer, const ShownPair& pair, const QString& heading) {
    const QString path = printer.outputFileName();
    std::string bytes;
    try {
        bytes = PrintedPagePdf(ShownPicture(pair), heading, printer.pageLayout(), printer.resolution(),
                               printer.docName());
    } catch (const Error&) {
        TakesNoPage(QStringLiteral("die Datei \u201E%1\u201C").arg(path));
    }
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes, SpecialFiles::kRefuse);
    } catch (const Error& e) {
        throw std::runtime_error(QStringLiteral("Das Bild konnte nicht in die Datei \u201E%1\u201C gedruckt werden: %2")
                                     .arg(path, GermanWriteReason(path, e))
                                     .toStdString());
    }
}

}  // namespace

void PrintPicture(QPrinter& printer, const ShownPair& pair, bool withFacts) {
    printer.setDocName(QString::fromStdString(PairHeading(pair)));
    const QString heading = QString::fromStdString(withFacts ? PairHeadingWithFacts(pair) : PairHeading(pair));
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintIntoPdfFile(printer, pair, heading);
    try {
        DrawPrintedPage(&printer, ShownPicture(pair), heading);
    } catch (const Error&) {
        TakesNoPage(printer.outputFileName().isEmpty()
                        ? QStringLiteral("der Drucker \u201E%1\u201C").arg(printer.printerName())
                        : QStringLiteral("die Datei \u201E%1\u201C").arg(printer.outputFileName()));
    }
}

}  // namespace molvana
