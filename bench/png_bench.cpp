// PNG encoding of the catalogue's pictures, drawn once beforehand: the
// exporter's encoder beside the rows it deflates (its floor: the pixels
// turned into PNG rows, nothing deflated) and beside libdeflate at level 6
// on the same rows (the deflate the files had before). Each iteration
// encodes every catalogue picture; items are pictures.
//   QT_QPA_PLATFORM=offscreen build/molvana-png-bench
#include <benchmark/benchmark.h>

#include "bench/figures_summary.h"
#include <libdeflate.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/scene/pane.h"
#include "export/png_file.h"
#include "export/png_rows.h"
#include "qt/scene_pictures.h"

namespace {

// Built on the first call and kept until the program ends: every later call hands back the same
// images, so the loops below time work on finished pictures.
const std::vector<QImage>& CataloguePictures() {
    static const std::vector<QImage> pictures = [] {
        std::vector<QImage> made;
        for (const molvana::Compound& compound : molvana::Compounds())
            made.push_back(molvana::PictureImage(molvana::PanePicture(compound.formula)));
        return made;
    }();
    return pictures;
}

void BM_PngCatalogue(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QImage& picture : CataloguePictures()) bytes += molvana::PngFileBytes(picture).size();
    }
    // `bytes` starts again at zero in each iteration, so this is the size of one pass over the
    // catalogue, however many iterations ran.
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(CataloguePictures().size()));
}
BENCHMARK(BM_PngCatalogue)->Unit(benchmark::kMillisecond);

void BM_PngCatalogueRowsOnly(benchmark::State& state) {
    for (auto _ : state)
        for (const QImage& picture : CataloguePictures()) benchmark::DoNotOptimize(molvana::RowsOf(picture));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(CataloguePictures().size()));
}
BENCHMARK(BM_PngCatalogueRowsOnly)->Unit(benchmark::kMillisecond);

// The rows are made inside the timed loop, so this time holds the floor's work as well as the
// deflating. The compressor and the output buffer are shared by all pictures, which keeps their
// set-up out of most iterations.
void BM_PngCatalogueLibdeflateLevel6(benchmark::State& state) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(6), &libdeflate_free_compressor);
    std::vector<char> out;
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QImage& picture : CataloguePictures()) {
            const molvana::PngRows rows = molvana::RowsOf(picture);
            // The bound is the worst case for this many input bytes; with less room libdeflate may
            // return 0 and the sum would come out too small. Shrinking a vector keeps its
            // capacity, so only a picture with a larger bound than any before it allocates.
            out.resize(libdeflate_zlib_compress_bound(compressor.get(), rows.size));
            bytes += libdeflate_zlib_compress(compressor.get(), rows.bytes.get(), rows.size, out.data(), out.size());
        }
    }
    // Bare zlib streams, without the PNG signature and chunks that `file_bytes` includes.
    state.counters["deflated_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(CataloguePictures().size()));
}
BENCHMARK(BM_PngCatalogueLibdeflateLevel6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // Draws the pictures before anything is timed; otherwise the first benchmark to run would bear
    // the cost.
    CataloguePictures();
    using namespace molvana::bench;
    // Neither ratio has a goal. In the second the exporter's encoder is the divisor: 300 ms for
    // libdeflate against 200 ms gives 1.5, so above 1 the exporter's is the faster.
    const std::vector<Figure> figures = {
        Ratio("BM_PngCatalogue", "BM_PngCatalogueRowsOnly", "times its floor (the rows alone)"),
        Ratio("BM_PngCatalogueLibdeflateLevel6", "BM_PngCatalogue", "times the encoder's CPU time"),
    };
    return molvana::bench::RunBenchmarksWithFigures(argc, argv, figures);
}
