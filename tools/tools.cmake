# The exporter.
add_library(molvana_draw_command STATIC
  tools/draw_command.cpp
  tools/pane_svg.cpp
  tools/pane_png.cpp
  tools/atomic_file.cpp
)
target_include_directories(molvana_draw_command PUBLIC tools)
target_link_libraries(molvana_draw_command PUBLIC molvana_pane molvana_catalogue molvana_qt_canvas)
add_executable(molvana-draw tools/molvana_draw_main.cpp)
target_link_libraries(molvana-draw PRIVATE molvana_draw_command)


add_executable(exporter_tests tests/draw_command_test.cpp)
target_include_directories(exporter_tests PRIVATE tests)
target_link_libraries(exporter_tests PRIVATE molvana_draw_command GTest::gtest_main)
target_compile_definitions(exporter_tests PRIVATE MOLVANA_DRAW_EXE="$<TARGET_FILE:molvana-draw>")
gtest_discover_tests(exporter_tests)
