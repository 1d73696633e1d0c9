// The program's own start-up, stopped at the first paint of its drawing area.
#include "bench/startup/first_paint_probe.h"
#include "app/form1.h"
#include "app/program.h"

int main(int argc, char* argv[]) {
    return molvana::RunProgram(argc, argv, [](molvana::TForm1& form) { new FirstPaintProbe(form.DrawingArea()); });
}
