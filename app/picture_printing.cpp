/*
 * Prints the shown picture through a function resolved at run time from a separate library.
 * PrintPicture prepares the names, heading and picture request, then passes the module a job with
 * a callback that takes a device and a target. The callback draws on the device, or for a PDF file
 * makes the page in memory and writes the file itself. An Error caught on the way becomes a
 * std::runtime_error with window text.
 */
#include "app/picture_printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <stdexcept>

#include "app/picture_files.h"
#include "app/print_module.h"
#include "core/error/error.h"
#include "io/atomic_file.h"
#include "qt/picture_pdf.h"
#include "app/window_text.h"

namespace molvana {

namespace {

// Loaded once and never unloaded.
PrintFunction LoadPrintModule() {
    // Only a successful lookup is kept: after a failure the pointer is still null, so the next
    // call searches again.
    static PrintFunction print = nullptr;
    if (print != nullptr) return print;
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kPrintModuleFileName);
    const QString installed = programs.filePath(QStringLiteral("../lib/molvana/modules/") + name);
    // The program's own folder comes first. For a program in /opt/x/bin the second path is
    // /opt/x/bin/../lib/molvana/modules/ plus the file name.
    for (const QString& path : {programs.filePath(name), installed}) {
        QLibrary module(path);
        print = reinterpret_cast<PrintFunction>(module.resolve(kPrintFunctionName));
        if (print != nullptr) return print;
    }
    throw std::runtime_error(WindowText(MessageId::kPrintModuleMissing, {name}).toStdString());
}

[[noreturn]] void TakesNoPage(const QString& target) {
    throw std::runtime_error(
        WindowText(MessageId::kTakesNoPage, {target}).toStdString());
}

// Printing into a PDF file: the page is made as bytes and written as Save
// writes, whole or not at all, so that a full disk leaves no empty or
// partial file and says why; a pipe or device is refused.
void PrintIntoPdfFile(const PrintTarget& target, const PictureRequest& picture, const QString& heading,
                      const QString& title) {
    const QString& path = target.fileName;
    std::string bytes;
    try {
        // The page is complete before the file is touched, so an Error here leaves an existing
        // file as it was.
        bytes = PrintedPagePdf(PictureOf(picture), heading, target.pageLayout,
                               target.resolution, title);
    } catch (const Error&) {
        TakesNoPage(WindowText(MessageId::kTheFile, {path}));
    }
    try {
        WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes, SpecialFiles::kRefuse);
    } catch (const Error& e) {
        throw std::runtime_error(WindowText(MessageId::kCannotPrintIntoFile, {path, GermanWriteReason(path, e)}).toStdString());
    }
}

}  // namespace

void PrintPicture(const ShownPair& pair, bool withFacts, CaptionStyle caption, QWidget* dialogParent,
                  const std::function<bool(QPrinter&)>& askPrinter) {
    // Loaded first, so that a missing module is reported before a job is made.
    const PrintFunction print = LoadPrintModule();
    const QString name = QString::fromStdString(PairHeading(pair));
    const QString heading = QString::fromStdString(withFacts ? PairHeadingWithFacts(pair) : PairHeading(pair));
    const PictureRequest picture = ShownPictureRequest(pair, caption, Format::kPdf);
    // Captures locals by reference, so it may be called only until print returns.
    auto printOn = [&](QPaintDevice& printer, const PrintTarget& target) {
        if (target.intoPdfFile) return PrintIntoPdfFile(target, picture, heading, name);
        try {
            DrawPrintedPage(&printer, PictureOf(picture), heading);
        } catch (const Error&) {
            // A target without a file name is reported by its printer's name.
            TakesNoPage(target.fileName.isEmpty() ? WindowText(MessageId::kThePrinter, {target.printerName})
                                                  : WindowText(MessageId::kTheFile, {target.fileName}));
        }
    };
    print(PrintJob{name, askPrinter, dialogParent, printOn});
}

}  // namespace molvana
