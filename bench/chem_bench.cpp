// How fast the chemistry reads compounds: the facts of one formula string
// (molecular formula, molar mass, classes; goal: under 2 µs), the facts of
// the whole catalogue with the texts a list of it prints, the whole
// catalogue as the JSON of `molvana-draw --list --format json`, and the
// relation of two compounds with one formula, where the molecules
// themselves are compared. The catalogue benchmarks count catalogue strings
// as items.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/facts_json.h"
#include "core/chem/facts.h"
#include "core/chem/facts_text.h"
#include "core/chem/fault_text.h"
#include "core/chem/molecular_formula.h"
#include "core/chem/relation.h"

namespace {

using namespace molvana::chem;

// The longest catalogue string, and one with a ring, an ester and a branch.
const std::string kLongest = "CHO-CH(OH)-CH(OH)-CH(OH)-CH(OH)-CH2-(OH)";
const std::string kRingEster = "(C6H6)-CO-CH(CH3)-COO-CH2-CH3";

void BM_FactsOfOneCompound(benchmark::State& state, const std::string& formula) {
    for (auto _ : state) {
        const Facts facts = FactsOf(formula);
        benchmark::DoNotOptimize(HillFormula(facts.elements));
        benchmark::DoNotOptimize(facts.massHundredths);
        benchmark::DoNotOptimize(facts.classes);
    }
}
BENCHMARK_CAPTURE(BM_FactsOfOneCompound, longest, kLongest);
BENCHMARK_CAPTURE(BM_FactsOfOneCompound, ring_ester, kRingEster);

// Every row's facts and the texts a list of the catalogue carries: the
// Hill formula, the mass, the class names, the fault in words.
void BM_FactsOfCatalogue(benchmark::State& state) {
    std::vector<std::string> formulas;
    for (const molvana::Compound& compound : molvana::Compounds()) formulas.push_back(compound.formula);
    for (auto _ : state) {
        for (const std::string& formula : formulas) {
            const Facts facts = FactsOf(formula);
            if (facts.fault) {
                benchmark::DoNotOptimize(FaultText(*facts.fault, Language::kEnglish));
                continue;
            }
            benchmark::DoNotOptimize(HillFormula(facts.elements));
            benchmark::DoNotOptimize(MassText(facts.massHundredths, Language::kEnglish));
            benchmark::DoNotOptimize(ClassesText(facts.classes, Language::kGerman));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * formulas.size()));
}
BENCHMARK(BM_FactsOfCatalogue);

// Every row read and written as JSON, the strings escaped, in one array.
void BM_CatalogueJson(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(molvana::CatalogueJson());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * molvana::Compounds().size()));
}
BENCHMARK(BM_CatalogueJson);

// Two writings of one molecule: the relation needs both canonical forms.
void BM_CompareOneFormula(benchmark::State& state) {
    const Facts first = FactsOf("(NH2)-CO-CH2-CH(NH2)-COOH");
    const Facts second = FactsOf("COOH-CH(NH2)-CH2-CO-(NH2)");
    for (auto _ : state) benchmark::DoNotOptimize(Compare(first, second));
}
BENCHMARK(BM_CompareOneFormula);

}  // namespace
