// Qt's own texts in German: the buttons, labels and questions of the file
// and print dialogs and of the message boxes.
#pragma once

class QCoreApplication;

namespace molvana {

// Loads Qt's German translations from Qt's translation folder into the
// application. Returns false, changing nothing, when they are not installed.
bool InstallGermanQtTranslations(QCoreApplication& application);

}  // namespace molvana
