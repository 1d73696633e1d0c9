// How fast the renderer draws: one whole formula string per iteration, onto
// a canvas that discards everything and onto the SVG canvas.
#include <benchmark/benchmark.h>

#include <string>

#include "structure.h"
#include "svg_canvas.h"

namespace {

class NullCanvas final : public molvana::Canvas {
public:
    void TextOut(int32_t, int32_t, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void MoveTo(int32_t, int32_t) override {}
    void LineTo(int32_t x, int32_t) override { benchmark::DoNotOptimize(x); }
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
};

const std::string kLongest = "CHO-CH(OH)-CH(OH)-CH(OH)-CH(OH)-CH2-(OH)";

void BM_DrawStructure(benchmark::State& state) {
    NullCanvas canvas;
    for (auto _ : state) molvana::DrawStructure(canvas, kLongest, 30, 50);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLongest.size()));
}
BENCHMARK(BM_DrawStructure);

void BM_DrawStructureLong(benchmark::State& state) {
    std::string formula;
    while (formula.size() < 10000) formula += kLongest + "-";
    NullCanvas canvas;
    for (auto _ : state) molvana::DrawStructure(canvas, formula, 30, 50);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * formula.size()));
}
BENCHMARK(BM_DrawStructureLong);

void BM_DrawStructureSvg(benchmark::State& state) {
    for (auto _ : state) {
        molvana::SvgCanvas canvas(710, 346);
        molvana::DrawStructure(canvas, kLongest, 30, 50);
        benchmark::DoNotOptimize(canvas.Document());
    }
}
BENCHMARK(BM_DrawStructureSvg);

}  // namespace

BENCHMARK_MAIN();
