# scornsmith_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [PROPERTIES ...] [NO_MAIN])
# One GoogleTest executable, its cases registered with CTest when the tests run.
function(scornsmith_add_test name)
  cmake_parse_arguments(T "NO_MAIN" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  scornsmith_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(NOT T_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    SCORNSMITH_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    SCORNSMITH_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}"
    SCORNSMITH_TEST_RUN_DIR="${SCORNSMITH_RUN_DIR}")
  # Listing the cases may start wine first, which on a busy machine takes more than the
  # default five seconds.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS "${T_LABELS}" ${T_PROPERTIES})
endfunction()
