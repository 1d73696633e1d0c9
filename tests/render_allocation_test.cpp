// Drawing a formula string takes no memory from the heap: the renderer keeps
// its state and its label texts on the stack. This executable replaces the
// global operator new with one that counts, and checks that drawing every
// catalogue string onto a canvas that discards everything counts nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/render/structure.h"
#include "core/scene/svg_canvas.h"

namespace {

std::atomic<size_t> gAllocations{0};

void* CountedAllocation(std::size_t size, std::size_t alignment) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size);
    if (!block) throw std::bad_alloc();
    return block;
}

}  // namespace

// The plain and the over-aligned forms; the array and nothrow forms of the
// standard library forward to these.
void* operator new(std::size_t size) { return CountedAllocation(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return CountedAllocation(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }

namespace molvana::test {
namespace {

class NullCanvas final : public Canvas {
public:
    void TextOut(int32_t, int32_t, std::string_view) override {}
    void MoveTo(int32_t, int32_t) override {}
    void LineTo(int32_t, int32_t) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
};

constexpr char kLongText[] =
    "CH3-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH2-CH3";

// Heap allocations made while f runs.
template <typename F>
size_t AllocationsDuring(F&& f) {
    const size_t before = gAllocations.load();
    f();
    return gAllocations.load() - before;
}

// The count sees allocations made inside the renderer's library: the SVG
// canvas's text escaping builds a string too long to keep inside the object.
TEST(RenderAllocation, CountsAllocationsInsideTheRenderersLibrary) {
    std::string escaped;
    EXPECT_GE(AllocationsDuring([&] { escaped = XmlText(kLongText); }), 1u);
    EXPECT_EQ(escaped, kLongText);
}

TEST(RenderAllocation, DrawingTheCatalogueAllocatesNothing) {
    const auto compounds = Compounds();  // built before counting
    ASSERT_FALSE(compounds.empty());
    NullCanvas canvas;
    EXPECT_EQ(AllocationsDuring([&] {
                  for (const Compound& compound : compounds) DrawStructure(canvas, compound.formula, 30, 50);
              }),
              0u);
}

}  // namespace
}  // namespace molvana::test
