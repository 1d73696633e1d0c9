// Molvana: structural formulas of organic compounds, two at a time.
#include <QApplication>
#include <QStyleFactory>

#include "catalogue.h"
#include "form1.h"
#include "platform/application.h"
#include "star_icon.h"

int main(int argc, char* argv[]) {
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(molvana::StarIcon());

    molvana::Application application;
    application.SetTitle("Molvana");
    molvana::TForm1 Form1(application, molvana::CatalogueLines());
    Form1.show();
    return QApplication::exec();
}
