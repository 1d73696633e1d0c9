// Saving the drawing area's picture: the German save dialog, and the file
// written whole or not at all in the format its name's extension names.
#pragma once

#include <QString>

#include "app/shown_pair.h"
#include "core/error/error.h"

class QWidget;

namespace molvana {

// Qt's save dialog with PNG, SVG and PDF, suggesting suggestedPath; the
// chosen path, or an empty one when the user cancels.
QString AskPictureFileName(QWidget* parent, const QString& suggestedPath);

// Why a file could not be written at `path`, in German: the reasons a user
// can act on in the program's words, any other in the system's.
QString GermanWriteReason(const QString& path, const Error& error);

// Writes the picture in the format the path's extension names. Throws
// std::runtime_error with a German message that names the file and the
// reason; the file is then as it was. Only a regular file or a new one is
// written: a pipe, device or socket at the path, or a name for one of the
// window's own descriptors (/dev/stdout), also behind a link, is refused.
void SavePicture(const ShownPair& pair, const QString& path, CaptionStyle caption = CaptionStyle::kFormulaString);

}  // namespace molvana
