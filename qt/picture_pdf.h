// Pictures as PDF: vectors and text drawn through the same canvas as the
// window's bitmap.
#pragma once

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

}  // namespace molvana
