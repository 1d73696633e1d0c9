// Qt's own texts in German: the buttons, labels and questions of the file
// and print dialogs and of the message boxes, and the entries of the text
// fields' context menus.
#pragma once

class QCoreApplication;
class QTranslator;

namespace molvana {

// Installs into the application a translator of Qt's texts into German,
// which reads Qt's translation folder when the first text is asked of it
// (the first dialog, message box or context menu) rather than at start-up.
// Returns the translator, which the application owns. When the German
// translations are not installed, Qt's texts stay English.
QTranslator* InstallGermanQtTranslations(QCoreApplication& application);

}  // namespace molvana
