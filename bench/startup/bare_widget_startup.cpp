// The yardstick for start-up: a bare Qt widget the window's size in a
// program of its own, stopped at its first paint.
#include <QApplication>
#include <QWidget>

#include "bench/startup/first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(927, 692);
    new FirstPaintProbe(&window);
    window.show();
    return QApplication::exec();
}
