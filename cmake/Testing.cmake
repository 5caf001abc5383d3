# One GoogleTest binary per library, its tests discovered one by one. INCLUDES adds include
# directories that only the tests see (generated expectations).
function(trevo_add_test_binary name)
  if(NOT TREVO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;INCLUDES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  trevo_target_settings(${name})
  target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} trevo_test_support GTest::gtest_main
                                        GTest::gmock)
  # No test may see a register of keeper markings the user of the machine imported.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/no-data-home")
endfunction()

# libFuzzer targets, for clang: the fuzz preset, or -DTREVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++.
# scripts/fuzz runs each over its seeds and regression cases.
function(trevo_add_fuzz_target name)
  if(NOT TREVO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  trevo_target_settings(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY TREVO_FUZZ_TARGETS ${name})
endfunction()
