# The program: the window on Qt 6 Widgets, its thin platform layer, and the
# Qt canvas that the exporter's PNG pictures share.
find_package(Qt6 REQUIRED COMPONENTS Gui Widgets Test)

add_library(molvana_qt_canvas STATIC
  app/platform/qt_canvas.cpp
  app/platform/fonts.cpp
  app/pane_painter.cpp
)
target_include_directories(molvana_qt_canvas PUBLIC app)
target_link_libraries(molvana_qt_canvas PUBLIC molvana_pane Qt6::Gui)

add_library(molvana_window STATIC
  app/platform/application.cpp
  app/platform/list_box.cpp
  app/platform/paint_box.cpp
  app/form1.cpp
  app/form1_handlers.cpp
  app/star_icon.cpp
  app/program.cpp
)
target_link_libraries(molvana_window PUBLIC molvana_qt_canvas molvana_catalogue Qt6::Widgets)

add_executable(molvana app/main.cpp)
target_link_libraries(molvana PRIVATE molvana_window)

add_executable(window_tests
  tests/window_test_main.cpp
  tests/window_test.cpp
  tests/paint_test.cpp
)
target_include_directories(window_tests PRIVATE tests)
target_link_libraries(window_tests PRIVATE molvana_window molvana_draw_command Qt6::Test GTest::gtest)
gtest_discover_tests(window_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
