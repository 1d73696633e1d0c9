# Benchmarks of the window: painting, and start-up beside a bare widget.
add_executable(molvana-paint-bench bench/paint_bench.cpp)
target_link_libraries(molvana-paint-bench PRIVATE molvana_window molvana_draw_command Qt6::Test benchmark::benchmark)

add_executable(molvana-startup bench/startup/molvana_startup.cpp)
target_include_directories(molvana-startup PRIVATE bench/startup)
target_link_libraries(molvana-startup PRIVATE molvana_window)

add_executable(bare-widget-startup bench/startup/bare_widget_startup.cpp)
target_include_directories(bare-widget-startup PRIVATE bench/startup)
target_link_libraries(bare-widget-startup PRIVATE Qt6::Widgets)

add_executable(text-widget-startup bench/startup/text_widget_startup.cpp)
target_include_directories(text-widget-startup PRIVATE bench/startup)
target_link_libraries(text-widget-startup PRIVATE Qt6::Widgets)
