# A libFuzzer target for the renderer; configure with clang and
# -DMOLVANA_FUZZ=ON (see `make fuzz`).
option(MOLVANA_FUZZ "Build the renderer's fuzzer (needs clang)" OFF)
if(MOLVANA_FUZZ)
  set(FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
  add_executable(draw_structure_fuzzer fuzz/draw_structure_fuzzer.cpp ${RENDER_SOURCES})
  target_include_directories(draw_structure_fuzzer PRIVATE render)
  target_compile_options(draw_structure_fuzzer PRIVATE ${FUZZ_FLAGS})
  target_link_options(draw_structure_fuzzer PRIVATE ${FUZZ_FLAGS})
endif()
