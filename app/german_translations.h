// Qt's own texts in German: the buttons, labels and questions of the file
// and print dialogs and of the message boxes.
#pragma once

class QCoreApplication;
class QTranslator;

namespace molvana {

// Loads Qt's German translations from Qt's translation folder into the
// application. Returns the translator, which the application owns, or
// nullptr, changing nothing, when they are not installed.
QTranslator* InstallGermanQtTranslations(QCoreApplication& application);

}  // namespace molvana
