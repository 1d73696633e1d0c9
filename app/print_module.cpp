// The printing module: Qt's print dialog and printer (see print_module.h).
#include "app/print_module.h"

#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

// C linkage keeps the symbol's name as kPrintFunctionName spells it.
extern "C" bool MolvanaPrint(const molvana::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    const bool accepted =
        job.askPrinter ? job.askPrinter(printer) : QPrintDialog(&printer, job.dialogParent).exec() == QDialog::Accepted;
    if (!accepted) return false;
    printer.setDocName(job.name);
    // Read only after acceptance, so it holds the settings chosen there; the values must follow
    // PrintTarget's field order.
    const molvana::PrintTarget target{
        printer.printerName(),
        printer.outputFileName(),
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty(),
        printer.pageLayout(),
        printer.resolution(),
    };
    job.print(printer, target);
    return true;
}

// A lookup by name checks no types, so a differing signature has to fail here, at compile time.
static_assert(std::is_same_v<decltype(&MolvanaPrint), molvana::PrintFunction>);
