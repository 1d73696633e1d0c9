# libFuzzer targets for the renderer and for the exporter's command line;
# configure with clang and -DMOLVANA_FUZZ=ON (scripts/fuzz, `make fuzz`).
#   draw_structure_fuzzer  any formula bytes from any start position
#   draw_command_fuzzer    any bytes as the value of --formula and --name
option(MOLVANA_FUZZ "Build the fuzz targets (needs clang)" OFF)
if(MOLVANA_FUZZ)
  set(FUZZ_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all)
  # The libraries the targets exercise get libFuzzer's coverage
  # instrumentation and the sanitizers; this happens in the fuzz build tree
  # only, which builds nothing but the fuzz targets.
  foreach(library molvana_render molvana_pane molvana_catalogue molvana_draw_command)
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link ${FUZZ_SANITIZE})
  endforeach()
  # An unknown name is measured against every catalogue name (the exporter's
  # suggestions); tracing each comparison of those edit distances makes the
  # exporter's fuzzer three times slower and guides it nowhere, so the
  # catalogue keeps its edge coverage without comparison tracing.
  target_compile_options(molvana_catalogue PRIVATE -fno-sanitize-coverage=trace-cmp)

  add_executable(draw_structure_fuzzer fuzz/draw_structure_fuzzer.cpp)
  target_link_libraries(draw_structure_fuzzer PRIVATE molvana_render)

  add_executable(draw_command_fuzzer fuzz/draw_command_fuzzer.cpp)
  target_link_libraries(draw_command_fuzzer PRIVATE molvana_draw_command)

  foreach(fuzzer draw_structure_fuzzer draw_command_fuzzer)
    target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZE})
    target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer ${FUZZ_SANITIZE})
  endforeach()
endif()
