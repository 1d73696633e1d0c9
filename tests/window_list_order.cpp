// Prints the names of the window's compound lists in the order the window
// shows them (UTF-8, one a line): the browser edition's page test holds its
// own list order against it. The lists are filled as the window fills them,
// on Qt's offscreen platform.
#include <QApplication>

#include <iostream>

#include "app/platform/list_box.h"
#include "core/catalogue/catalogue.h"
#include "core/text/cp1252.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget parent;
    molvana::ListBox list(&parent);
    list.SetSorted(true);
    for (const molvana::Compound& compound : molvana::Compounds()) list.Add(compound.name);
    for (const std::string& name : list.Items()) std::cout << molvana::Cp1252ToUtf8(name) << '\n';
    return 0;
}
