// One whole paint of the drawing area as the window does it (the off-screen
// bitmap the paint box's size, both panes, both captions, the copy), beside
// its floor: the same bitmap made white and copied with nothing drawn.
#include <QApplication>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "bench/figures_summary.h"

#include <memory>

#include "app/catalogue_list.h"
#include "app/fact_sheet.h"
#include "app/form1.h"
#include "app/platform/application.h"
#include "app/platform/paint_box.h"
#include "qt/qt_canvas.h"
#include "export/picture_bytes.h"

namespace {

using molvana::TForm1;

struct ShownWindow {
    molvana::Application application;
    TForm1 form{application, molvana::CatalogueListItems()};
    ShownWindow() {
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        QCoreApplication::processEvents();
    }
};

std::unique_ptr<ShownWindow> shownWindow;

ShownWindow& Window() {
    if (!shownWindow) shownWindow = std::make_unique<ShownWindow>();
    return *shownWindow;
}

// Selects the row of a name in both lists, as a user would.
void SelectInBoth(TForm1& form, const char* utf8Name) {
    const auto found = form.UpperList()->findItems(QString::fromUtf8(utf8Name), Qt::MatchExactly);
    const int row = form.UpperList()->row(found.front());
    form.UpperList()->SetItemIndex(row);
    form.LowerList()->SetItemIndex(row);
}

void BM_WholePaint(benchmark::State& state, const char* name) {
    TForm1& form = Window().form;
    SelectInBoth(form, name);
    for (auto _ : state) form.DrawingArea()->repaint();
}
BENCHMARK_CAPTURE(BM_WholePaint, Tyrosin, "Tyrosin");
BENCHMARK_CAPTURE(BM_WholePaint, D_Allose_longest, "D-(+)-Allose");
BENCHMARK_CAPTURE(BM_WholePaint, Methan_shortest, "Methan");

// The same with the Steckbrief shown: both blocks and the relation drawn
// over the panes, their facts read from the formula strings on each paint.
void BM_WholePaintWithSteckbrief(benchmark::State& state, const char* name) {
    TForm1& form = Window().form;
    SelectInBoth(form, name);
    form.FactSheetSwitch()->SetShown(true);
    for (auto _ : state) form.DrawingArea()->repaint();
    form.FactSheetSwitch()->SetShown(false);
}
BENCHMARK_CAPTURE(BM_WholePaintWithSteckbrief, Tyrosin, "Tyrosin");
BENCHMARK_CAPTURE(BM_WholePaintWithSteckbrief, D_Allose_longest, "D-(+)-Allose");

void BM_WholePaintFloor(benchmark::State& state) {
    TForm1& form = Window().form;
    molvana::PaintBox& box = *form.DrawingArea();
    const auto handler = box.OnPaint;
    box.OnPaint = [&box] {
        molvana::Bitmap bitmap(box.width(), box.height());
        box.Draw(0, 0, bitmap.Image());
    };
    for (auto _ : state) box.repaint();
    box.OnPaint = handler;
}
BENCHMARK(BM_WholePaintFloor);

// A click: the handler called for a change of selection, drawing at once.
void BM_ClickHandler(benchmark::State& state) {
    TForm1& form = Window().form;
    SelectInBoth(form, "Tyrosin");
    for (auto _ : state) form.PaintBox1Paint(form.UpperList());
}
BENCHMARK(BM_ClickHandler);

// The exporter's PNG path for every compound of the catalogue: bitmap,
// pane, PNG encoding. Items are compounds.
void BM_CataloguePanePng(benchmark::State& state) {
    const auto compounds = molvana::Compounds();
    for (auto _ : state) {
        for (const molvana::Compound& compound : compounds)
            benchmark::DoNotOptimize(molvana::PictureBytes({compound.formula, {}, molvana::Format::kPng, 1, {}}));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * compounds.size()));
}
BENCHMARK(BM_CataloguePanePng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The window's kept choices in a folder of their own: the benchmarks
    // start without the Steckbrief and leave the user's settings alone.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    using namespace molvana::bench;
    const std::vector<Figure> figures = {
        Ratio("BM_WholePaint/Tyrosin", "BM_WholePaintFloor", "times its floor", 1.5),
        Ratio("BM_WholePaint/D_Allose_longest", "BM_WholePaintFloor", "times its floor", 1.5),
        Ratio("BM_WholePaint/Methan_shortest", "BM_WholePaintFloor", "times its floor", 1.5),
        Ratio("BM_WholePaintWithSteckbrief/Tyrosin", "BM_WholePaintFloor", "times its floor", 1.5),
        Ratio("BM_WholePaintWithSteckbrief/D_Allose_longest", "BM_WholePaintFloor", "times its floor", 1.5),
    };
    const int status = molvana::bench::RunBenchmarksWithFigures(argc, argv, figures);
    shownWindow.reset();  // before the application goes
    return status;
}
