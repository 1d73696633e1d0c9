// Printing runs in a module of its own, molvana-printing.so, the only part
// of the window that links Qt's print support: the window loads it at the
// first print, so that no start-up pays for loading the print support.
// The module lies beside the programs in the build tree and in
// lib/molvana/modules under the prefix once installed.
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPaintDevice;
class QPrinter;
class QWidget;

namespace molvana {

// The printer chosen, as the window needs to know it.
struct PrintTarget {
    QString printerName;
    QString fileName;          // the file printed into, or empty
    bool intoPdfFile = false;  // Qt's PDF output into fileName
    QPageLayout pageLayout;
    int resolution = 0;        // dots per inch
};

struct PrintJob {
    // The job's name in the printer's queue and the PDF file's title.
    QString name;
    // Sets up the printer and returns whether to print; when empty, Qt's
    // print dialog asks, over dialogParent.
    std::function<bool(QPrinter& printer)> askPrinter;
    QWidget* dialogParent = nullptr;
    // Prints onto the chosen printer; may throw.
    std::function<void(QPaintDevice& printer, const PrintTarget& target)> print;
};

// The module's one function: asks for the printer and runs the job's print
// on it. Returns false when the user cancelled; whatever print throws
// passes through.
using PrintFunction = bool (*)(const PrintJob& job);
inline constexpr char kPrintFunctionName[] = "MolvanaPrint";
inline constexpr char kPrintModuleFileName[] = "molvana-printing.so";

}  // namespace molvana
