// The core's benchmarks (render_bench.cpp, chem_bench.cpp, search_bench.cpp)
// and the figures they are for, against their goals.
#include "bench/figures_summary.h"

int main(int argc, char** argv) {
    using namespace molvana::bench;
    const std::vector<Figure> figures = {
        CounterOf("BM_CatalogueNullCanvas", "items_per_second", 1e6, "M catalogue strings/s onto a null canvas", 10,
                  false),
        Ratio("BM_CatalogueRecordingCanvas", "BM_CatalogueNullCanvas", "times the null canvas"),
        CounterOf("BM_SearchKeystroke", "per_keystroke", 1e-6, "us a keystroke", 10, true),
        CounterOf("BM_SearchKeystrokeListedCopy", "per_keystroke", 1e-6, "us a keystroke", 10, true),
    };
    return RunBenchmarksWithFigures(argc, argv, figures);
}
