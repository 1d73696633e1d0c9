#include "program.h"

#include <QApplication>
#include <QStyleFactory>

#include "catalogue.h"
#include "form1.h"
#include "platform/application.h"
#include "star_icon.h"

namespace molvana {

int RunProgram(int argc, char* argv[], const std::function<void(TForm1&)>& beforeShow) {
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(StarIcon());

    Application application;
    application.SetTitle("Molvana");
    TForm1 Form1(application, CatalogueLines());
    if (beforeShow) beforeShow(Form1);
    Form1.show();
    return QApplication::exec();
}

}  // namespace molvana
