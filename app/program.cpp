#include "app/program.h"

#include <QApplication>
#include <QStyleFactory>

#include "app/catalogue_list.h"
#include "app/form1.h"
#include "app/german_translations.h"
#include "app/platform/application.h"
#include "app/star_icon.h"

namespace molvana {

int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow) {
    QApplication qtApplication(argc, argv);
    InstallGermanQtTranslations(qtApplication);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(StarIcon());
    // Ties the window to its desktop entry, so that a Wayland desktop shows
    // the entry's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.molvana.Molvana"));

    Application application;
    application.SetTitle("Molvana");
    TForm1 Form1(application, CatalogueListItems());
    if (beforeShow) beforeShow(Form1);
    Form1.show();
    return QApplication::exec();
}

}  // namespace molvana
