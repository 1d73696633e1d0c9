# The renderer draws without heap allocation: a test executable of its own,
# since it replaces the global operator new.
add_executable(render_allocation_tests tests/render_allocation_test.cpp)
target_link_libraries(render_allocation_tests PRIVATE molvana_render molvana_catalogue GTest::gtest_main)
gtest_discover_tests(render_allocation_tests)
