# The decode command's throughput beside an awk pass over the same list:
# `cmake --build build/release --target bench_decode` (the figures are worth something only
# from the optimised build). Not a test: nothing here asserts a timing.
add_executable(decode_throughput ${PROJECT_SOURCE_DIR}/bench/decode_throughput.cpp)
trevo_target_settings(decode_throughput)
target_compile_definitions(decode_throughput PRIVATE
  TREVO_BENCH_PROGRAM="$<TARGET_FILE:trevolankusmirado>"
  TREVO_BENCH_DATA="${TREVO_STAGE_DIR}")
add_custom_target(bench_decode
  COMMAND decode_throughput
  DEPENDS decode_throughput trevolankusmirado trevo_stage_bazy
  USES_TERMINAL)
