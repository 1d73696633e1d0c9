// A second yardstick for start-up: the bare widget with one line of text, so
// that the cost of loading fonts and laying out text shows on its own.
#include <QApplication>
#include <QLabel>

#include "bench/startup/first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Chemische Verbindung"));
    window.setFixedSize(927, 692);
    new FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
