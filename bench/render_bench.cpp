// How fast the renderer draws: one whole formula string per iteration, onto
// a canvas that discards everything and onto the SVG canvas; and the whole
// catalogue per iteration, onto a canvas that discards everything, onto the
// tests' recording canvas and through the exporter's SVG path. The catalogue
// benchmarks count catalogue strings as items, so items_per_second is
// catalogue strings drawn per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/render/structure.h"
#include "core/scene/svg_canvas.h"
#include "core/scene/svg_pictures.h"
#include "tests/recording_canvas.h"

namespace {

class NullCanvas final : public molvana::Canvas {
public:
    void TextOut(int32_t, int32_t, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void MoveTo(int32_t, int32_t) override {}
    void LineTo(int32_t x, int32_t) override { benchmark::DoNotOptimize(x); }
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
};

const std::string kLongest = "CHO-CH(OH)-CH(OH)-CH(OH)-CH(OH)-CH2-(OH)";

// The formula strings of the catalogue, in stored order.
const std::vector<std::string>& CatalogueFormulas() {
    static const std::vector<std::string> formulas = [] {
        std::vector<std::string> out;
        for (const molvana::Compound& compound : molvana::Compounds()) out.push_back(compound.formula);
        return out;
    }();
    return formulas;
}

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

// All catalogue strings onto a canvas that discards everything.
void BM_CatalogueNullCanvas(benchmark::State& state) {
    const auto& formulas = CatalogueFormulas();
    NullCanvas canvas;
    for (auto _ : state)
        for (const std::string& formula : formulas) molvana::DrawStructure(canvas, formula, 30, 50);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_CatalogueNullCanvas);

// All catalogue strings onto the recording canvas; its call list is cleared
// between strings and keeps its capacity, as a caller reusing it would.
void BM_CatalogueRecordingCanvas(benchmark::State& state) {
    const auto& formulas = CatalogueFormulas();
    molvana::test::RecordingCanvas canvas;
    for (auto _ : state)
        for (const std::string& formula : formulas) {
            canvas.calls.clear();
            molvana::DrawStructure(canvas, formula, 30, 50);
            benchmark::DoNotOptimize(canvas.calls.data());
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_CatalogueRecordingCanvas);

// The exporter's SVG document for every catalogue string.
void BM_CataloguePaneSvg(benchmark::State& state) {
    const auto& formulas = CatalogueFormulas();
    for (auto _ : state)
        for (const std::string& formula : formulas) benchmark::DoNotOptimize(molvana::PaneSvg(formula));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_CataloguePaneSvg);

}  // namespace

