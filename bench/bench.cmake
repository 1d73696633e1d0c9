# Benchmarks.
find_package(benchmark REQUIRED)
add_executable(molvana-bench bench/render_bench.cpp)
target_link_libraries(molvana-bench PRIVATE molvana_render benchmark::benchmark)
