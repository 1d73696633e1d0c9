// Pictures as PDF: vectors and text drawn through the same canvas as the
// window's bitmap.
#pragma once

#include <QPageLayout>
#include <QString>

#include <string>

#include "qt/picture.h"

namespace molvana {

// A PDF file of one page exactly the picture's size at 96 dpi. Needs a
// QGuiApplication for its fonts; throws an output Error when the PDF
// cannot be made.
std::string PicturePdf(const Picture& picture, const QString& title);

// Lays the picture out on a page of a printer or PDF writer: `heading` in
// small type centred at the top of the printable area, the picture below it
// scaled to the printable width (less when the page is too short for that)
// and centred. Ends the painting, which finishes a print job.
void DrawPrintedPage(QPaintDevice* page, const Picture& picture, const QString& heading);

// The page DrawPrintedPage lays out, as a PDF file of one page with that
// layout and resolution (dots per inch) and `title` as its title: what a
// printer that prints into a PDF file would write, as bytes, so that the
// file can be written whole or not at all. Throws an output Error when the
// PDF cannot be made.
std::string PrintedPagePdf(const Picture& picture, const QString& heading, const QPageLayout& layout, int resolution,
                           const QString& title);

}  // namespace molvana
