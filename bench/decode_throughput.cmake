# The decode command's throughput beside a mawk pass and a plain C-library floor over the same
# lists: `cmake --build build/release --target bench_decode` (the figures are worth something
# only from the optimised build). Not a test: nothing here asserts a timing.
add_executable(check_digit_floor ${PROJECT_SOURCE_DIR}/bench/check_digit_floor.cpp)
trevo_target_settings(check_digit_floor)

add_executable(decode_throughput ${PROJECT_SOURCE_DIR}/bench/decode_throughput.cpp)
trevo_target_settings(decode_throughput)
target_link_libraries(decode_throughput PRIVATE trevo_bench_support trevo_marking)
target_compile_definitions(decode_throughput PRIVATE
  TREVO_BENCH_PROGRAM="$<TARGET_FILE:trevolankusmirado>"
  TREVO_BENCH_DATA="${TREVO_STAGE_DIR}"
  TREVO_BENCH_FLOOR="$<TARGET_FILE:check_digit_floor>")
add_dependencies(decode_throughput check_digit_floor)
add_custom_target(bench_decode
  COMMAND decode_throughput
  DEPENDS decode_throughput trevolankusmirado trevo_stage_bazy
  USES_TERMINAL)

# Once in the test suite on short lists and a small grown file, so that it keeps building and
# running; it fails only when a run's exit status is not the one its list must give.
add_test(NAME bench.decode_throughput COMMAND decode_throughput --numbers 2000 --runs 1)
set_tests_properties(bench.decode_throughput PROPERTIES LABELS bench
                     ENVIRONMENT TREVO_BENCH_GROWN_MB=1)
