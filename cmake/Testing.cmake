# One GoogleTest binary per library, its tests discovered one by one.
function(trevo_add_test_binary name)
  if(NOT TREVO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  trevo_target_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} trevo_test_support GTest::gtest_main
                                        GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
