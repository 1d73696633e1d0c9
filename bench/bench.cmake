# Benchmarks: the renderer on single strings and on the whole catalogue, and
# the exporter's SVG path on the whole catalogue (scripts/bench, `make bench`).
find_package(benchmark REQUIRED)
add_executable(molvana-bench bench/render_bench.cpp)
target_include_directories(molvana-bench PRIVATE tests)
target_link_libraries(molvana-bench PRIVATE molvana_render molvana_catalogue molvana_draw_command
                      benchmark::benchmark)
