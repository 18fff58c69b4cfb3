# scornsmith_add_fuzzer(NAME SOURCE ... LIBS ...)
# With SCORNSMITH_FUZZ (clang): a libFuzzer binary. Otherwise the same entry point linked to a
# replay main, registered as a test that runs every saved input in fuzz/corpus/NAME.
if(SCORNSMITH_FUZZ)
  # Coverage instrumentation for everything the fuzzers reach.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(scornsmith_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  scornsmith_warnings(${name})
  if(SCORNSMITH_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    set(corpus ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    add_test(NAME ${name}.replay COMMAND ${name} ${corpus})
    set_tests_properties(${name}.replay PROPERTIES LABELS fuzz-replay)
  endif()
endfunction()
